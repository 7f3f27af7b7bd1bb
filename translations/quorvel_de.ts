<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Turns the speech in video and audio into text.</source>
        <translation>Wandelt gesprochene Sprache in Video und Audio in Text um.</translation>
    </message>
    <message>
        <source>Engine in use</source>
        <extracomment>A heading: the speech-to-text engine the window uses now.</extracomment>
        <translation>Verwendete Engine</translation>
    </message>
    <message>
        <source>&amp;Tools found</source>
        <extracomment>A heading over the list of outside programs and where each was found.</extracomment>
        <translation>&amp;Gefundene Werkzeuge</translation>
    </message>
    <message>
        <source>Tools found</source>
        <translation>Gefundene Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is Quorvel&apos;s version number, such as 0.1.0.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>“%1”, an engine Quorvel does not know</source>
        <extracomment>%1 is the engine&apos;s id as the settings hold it.</extracomment>
        <translation>„%1“, eine Engine, die Quorvel nicht kennt</translation>
    </message>
    <message>
        <source>%1: %2 not found</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper; %2 its program, such as whisper.</extracomment>
        <translation>%1: %2 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 (version not known)</source>
        <extracomment>%1 is the engine&apos;s program, such as whisper-cli, whose version cannot be read.</extracomment>
        <translation>%1 (Version unbekannt)</translation>
    </message>
    <message>
        <source>%1: %2, %3, the one that comes with Quorvel</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1: %2, %3, das mit Quorvel mitgelieferte</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a program, such as ffmpeg; %2 where it was found.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <extracomment>%1 is a program, such as ffmpeg.</extracomment>
        <translation>%1: nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ByteText</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A size; %1 is a whole number of megabytes</extracomment>
        <translation>%1&#xa0;MB</translation>
    </message>
</context>
<context>
    <name>CanberraSound</name>
    <message>
        <source>Transcription finished</source>
        <translation>Transkription abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>unknown engine &quot;%1&quot; in the settings.</source>
        <extracomment>%1 is the engine id stored in the settings.</extracomment>
        <translation>unbekannte Engine „%1“ in den Einstellungen.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used; quorvel-cli downloads whisper.cpp&apos;s (--engine whisper-cpp).</source>
        <extracomment>%1 is an engine&apos;s name; the option stays as it is.</extracomment>
        <translation>%1 lädt seine Modelle beim ersten Gebrauch selbst herunter; quorvel-cli lädt die von whisper.cpp herunter (--engine whisper-cpp).</translation>
    </message>
    <message>
        <source>the model %1 is already on disk.</source>
        <extracomment>%1 is a model&apos;s id, such as &quot;tiny&quot;.</extracomment>
        <translation>das Modell %1 ist bereits auf der Festplatte.</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB</source>
        <extracomment>A model&apos;s download while its size is unknown: %1 is the file&apos;s name, %2 the megabytes so far.</extracomment>
        <translation>%1 wird heruntergeladen: %2 MB</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB of %3 MB (%4%)</source>
        <extracomment>A model&apos;s download: %1 is the file&apos;s name, %2 and %3 the megabytes so far and in all, %4 the percentage.</extracomment>
        <translation>%1 wird heruntergeladen: %2 MB von %3 MB (%4&#xa0;%)</translation>
    </message>
    <message>
        <source>the download was stopped; the next one resumes it.</source>
        <translation>der Download wurde angehalten; der nächste setzt ihn fort.</translation>
    </message>
    <message>
        <source>%1 has no model %2.</source>
        <extracomment>%1 is an engine&apos;s name, %2 a model&apos;s id.</extracomment>
        <translation>%1 hat kein Modell %2.</translation>
    </message>
    <message>
        <source>the model %1 of %2 is not on disk.</source>
        <extracomment>%1 is a model&apos;s id, %2 an engine&apos;s name.</extracomment>
        <translation>das Modell %1 von %2 ist nicht auf der Festplatte.</translation>
    </message>
    <message>
        <source>the model %1 is another program&apos;s file, used where it is; delete it there: %2</source>
        <extracomment>%1 is a model&apos;s id, %2 the file&apos;s path.</extracomment>
        <translation>das Modell %1 ist die Datei eines anderen Programms und wird dort verwendet, wo sie liegt; löschen Sie sie dort: %2</translation>
    </message>
    <message>
        <source>the model %1 is being downloaded; stop that download first.</source>
        <extracomment>%1 is a model&apos;s id.</extracomment>
        <translation>das Modell %1 wird gerade heruntergeladen; brechen Sie diesen Download zuerst ab.</translation>
    </message>
    <message>
        <source>Deleted %1 (%2)</source>
        <extracomment>%1 is the deleted file&apos;s or folder&apos;s path, %2 its size (&quot;466 MB&quot;).</extracomment>
        <translation>Gelöscht: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Versuchen Sie „%2“.</translation>
    </message>
    <message>
        <source>unknown engine &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the engines&apos; ids (they stay as they are).</extracomment>
        <translation>unbekannte Engine „%1“; möglich sind: %2.</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the models&apos; ids (they stay as they are).</extracomment>
        <translation>unbekanntes Modell „%1“; möglich sind: %2.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; use auto or a code such as en, de or ja.</source>
        <extracomment>%1 is what the user gave; &quot;auto&quot;, &quot;en&quot;, &quot;de&quot; and &quot;ja&quot; are values of the option and stay as they are.</extracomment>
        <translation>unbekannte Sprache „%1“; verwenden Sie auto oder einen Code wie en, de oder ja.</translation>
    </message>
    <message>
        <source>unknown subtitle lines &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the choices&apos; ids (they stay as they are).</extracomment>
        <translation>unbekannte Untertitelzeilen „%1“; möglich sind: %2.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; use one or more of %2.</source>
        <extracomment>%1 is what the user gave, %2 the formats&apos; ids (they stay as they are).</extracomment>
        <translation>unbekanntes Format „%1“; verwenden Sie eines oder mehrere von: %2.</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; --vad works with --engine whisper-cpp or --engine faster-whisper.</source>
        <extracomment>%1 is an engine&apos;s name; the options stay as they are.</extracomment>
        <translation>%1 kann Stille nicht überspringen; --vad funktioniert mit --engine whisper-cpp oder --engine faster-whisper.</translation>
    </message>
    <message>
        <source>no output folder is given: --output is empty.</source>
        <translation>als Ausgabeordner wurde nichts angegeben.</translation>
    </message>
    <message>
        <source>unknown user &quot;%1&quot; in the output folder &quot;%2&quot;.</source>
        <extracomment>%1 is the user name after &quot;~&quot;, %2 the folder as given.</extracomment>
        <translation>unbekannter Benutzer „%1“ im Ausgabeordner „%2“.</translation>
    </message>
    <message>
        <source>--models, --download-model and --delete-model go one at a time.</source>
        <extracomment>The options stay as they are.</extracomment>
        <translation>--models, --download-model und --delete-model gehen nur einzeln.</translation>
    </message>
    <message>
        <source>a model option takes no file or link.</source>
        <translation>eine Modelloption nimmt keine Datei und keinen Link an.</translation>
    </message>
    <message>
        <source>--%1 is for jobs, not for a model option.</source>
        <extracomment>%1 is an option&apos;s name, such as &quot;language&quot;.</extracomment>
        <translation>--%1 gilt für Aufträge, nicht für eine Modelloption.</translation>
    </message>
    <message>
        <source>no file or link given. Try &apos;%1&apos;.</source>
        <extracomment>%1 is the command that shows the help.</extracomment>
        <translation>keine Datei und kein Link angegeben. Versuchen Sie „%1“.</translation>
    </message>
</context>
<context>
    <name>CliReport</name>
    <message>
        <source>%1%</source>
        <extracomment>A running job&apos;s progress on the terminal&apos;s line: %1 is a whole percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>language: %1</source>
        <extracomment>The language the engine detected in the speech: %1 is its name or code.</extracomment>
        <translation>Sprache: %1</translation>
    </message>
</context>
<context>
    <name>CliRunner</name>
    <message numerus="yes">
        <source>Missing tools: %1.</source>
        <extracomment>%1 lists the programs&apos; names: &quot;ffmpeg and yt-dlp&quot;; the count is how many there are.</extracomment>
        <translation>
            <numerusform>Fehlendes Werkzeug: %1.</numerusform>
            <numerusform>Fehlende Werkzeuge: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install: run again with --engine %2.</source>
        <extracomment>%1 is the engine&apos;s name, %2 its id for the option, which stays as it is.</extracomment>
        <translation>%1 wird mit Quorvel geliefert, es muss nichts installiert werden: Starten Sie erneut mit --engine %2.</translation>
    </message>
    <message numerus="yes">
        <source>Or install them with:</source>
        <extracomment>Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.</extracomment>
        <translation>
            <numerusform>Oder installieren Sie es mit:</numerusform>
            <numerusform>Oder installieren Sie sie mit:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install them with:</source>
        <extracomment>Leads to the install command, on the next line.</extracomment>
        <translation>
            <numerusform>Installieren Sie es mit:</numerusform>
            <numerusform>Installieren Sie sie mit:</numerusform>
        </translation>
    </message>
    <message>
        <source>Looked in the login shell&apos;s PATH, then this program&apos;s PATH, then the usual install folders:</source>
        <translation>Gesucht wurde im PATH der Login-Shell, dann im PATH dieses Programms, dann in den üblichen Installationsordnern:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Versuchen Sie „%2“.</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Jobs and details</source>
        <translation>Aufträge und Details</translation>
    </message>
    <message>
        <source>Job list width</source>
        <extracomment>The handle between the job list and the detail, as a screen reader names it.</extracomment>
        <translation>Breite der Auftragsliste</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The link field&apos;s icon, as a screen reader names it.</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <source>Paste a video link (YouTube, Vimeo, X, …)</source>
        <translation>Videolink einfügen (YouTube, Vimeo, X, …)</translation>
    </message>
    <message>
        <source>Video link</source>
        <translation>Videolink</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <extracomment>The button that adds the link in the field as a job.</extracomment>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <extracomment>The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).</extracomment>
        <translation>&amp;Engine</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Modelle verwalten…</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <extracomment>The speech model the engine uses (tiny, base, small, …).</extracomment>
        <translation>&amp;Modell</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The language spoken in the files.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <extracomment>How long the lines of the SRT and VTT subtitles are.</extracomment>
        <translation>&amp;Untertitel</translation>
    </message>
    <message>
        <source>Subtitle lines</source>
        <translation>Untertitelzeilen</translation>
    </message>
    <message>
        <source>T&amp;ranslate to English</source>
        <translation>Ins Englische übe&amp;rsetzen</translation>
    </message>
    <message>
        <source>Translate to English</source>
        <translation>Ins Englische übersetzen</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>Stille übers&amp;pringen</translation>
    </message>
    <message>
        <source>Skip silence</source>
        <translation>Stille überspringen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Save to:</source>
        <extracomment>Before the folder the files are written to.</extracomment>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Chooses another output folder.</extracomment>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the output folder in the file manager.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Also save:</source>
        <extracomment>Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).</extracomment>
        <translation>Auch speichern:</translation>
    </message>
    <message>
        <source>Also save %1</source>
        <extracomment>A check box as a screen reader names it; %1 is a file format (&quot;JSON&quot;).</extracomment>
        <translation>Auch %1 speichern</translation>
    </message>
    <message>
        <source>Waveform</source>
        <extracomment>The picture over &quot;Drop a file or paste a link to start&quot;, as a screen reader names it.</extracomment>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Drop a file or paste a link to start</source>
        <translation>Zum Starten eine Datei ablegen oder einen Link einfügen</translation>
    </message>
    <message>
        <source>Leave out the stretches without speech, where an engine may otherwise repeat itself</source>
        <translation>Abschnitte ohne Sprache auslassen, in denen sich eine Engine sonst wiederholen kann</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; %2 can</source>
        <extracomment>%1 is the chosen engine&apos;s name, %2 the names of those that can (&quot;whisper.cpp and faster-whisper&quot;).</extracomment>
        <translation>%1 kann Stille nicht überspringen, %2 schon</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>Under &quot;Drop a file or paste a link to start&quot;: %1 is the files a job writes (&quot;MP3 · TXT · SRT&quot;).</extracomment>
        <translation>Ausgabe: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A model picker entry&apos;s note and download size: &quot;fastest, 75 MB&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A model picker entry: %1 is the model&apos;s name (&quot;base&quot;), %2 about it (&quot;fastest, 75 MB&quot;).</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Choose a Folder to Transcribe</source>
        <translation>Ordner zum Transkribieren auswählen</translation>
    </message>
    <message>
        <source>Choose Where to Save</source>
        <translation>Speicherort auswählen</translation>
    </message>
</context>
<context>
    <name>ConversionStage</name>
    <message>
        <source>The name of %1 cannot be read: it is not valid UTF-8</source>
        <translation>Der Name von %1 ist nicht lesbar: Er ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a media file</source>
        <translation>%1 ist eine benannte Pipe, keine Mediendatei</translation>
    </message>
    <message>
        <source>%1 is a device, not a media file</source>
        <translation>%1 ist ein Gerät, keine Mediendatei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a media file</source>
        <translation>%1 ist ein Socket, keine Mediendatei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of audio; %1 is a number of seconds with one decimal</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>ffmpeg is not installed</source>
        <translation>ffmpeg ist nicht installiert</translation>
    </message>
    <message>
        <source>Not enough space in %1</source>
        <translation>Nicht genug Speicherplatz in %1</translation>
    </message>
    <message>
        <source>The file was still being written</source>
        <translation>Die Datei wurde noch geschrieben</translation>
    </message>
    <message>
        <source>ffmpeg failed (exit code %1). Does the file contain audio?</source>
        <translation>ffmpeg ist fehlgeschlagen (Exit-Code %1). Enthält die Datei Audio?</translation>
    </message>
    <message>
        <source>ffmpeg left an empty MP3 in %1</source>
        <translation>ffmpeg hat in %1 eine leere MP3-Datei hinterlassen</translation>
    </message>
    <message>
        <source>The MP3 in %1 holds only %2 of the %3 of audio: it was cut short</source>
        <extracomment>%1 is a folder, %2 the MP3&apos;s length and %3 the length that was converted (&quot;12.0 s&quot;)</extracomment>
        <translation>Die MP3-Datei in %1 enthält nur %2 der %3 langen Audiospur: Sie ist unvollständig</translation>
    </message>
    <message>
        <source>Could not name the MP3 %1: %2</source>
        <translation>Die MP3-Datei konnte nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <comment>notification</comment>
        <extracomment>A desktop notification&apos;s button: selects the job and brings the window forward.</extracomment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DesktopStatus</name>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title while a job runs: %1 is the job&apos;s title, %2 the application&apos;s name.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 – %2 – %3</source>
        <extracomment>The window&apos;s title while a job runs: %1 is its progress (such as 45%), %2 the job&apos;s title, %3 the application&apos;s name.</extracomment>
        <translation>%1 – %2 – %3</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation>Fertig: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>DownloadStage</name>
    <message>
        <source>Could not move the download into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>Der Download konnte nicht nach %1 verschoben werden: %2</translation>
    </message>
    <message>
        <source>yt-dlp is not installed</source>
        <translation>yt-dlp ist nicht installiert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>yt-dlp ist fehlgeschlagen (Exit-Code %1)</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose Files…</source>
        <translation>Dateien auswählen…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner auswählen…</translation>
    </message>
    <message>
        <source>Media files</source>
        <extracomment>The drop box&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Mediendateien</translation>
    </message>
    <message>
        <source>Drop video or audio files here</source>
        <translation>Video- oder Audiodateien hier ablegen</translation>
    </message>
    <message>
        <source>They&apos;re converted to MP3, then transcribed with %1.</source>
        <extracomment>%1 is the speech engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Sie werden in MP3 umgewandelt und dann mit %1 transkribiert.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <extracomment>A file dialog&apos;s filter; %1 and %2 are the patterns of the video and the audio files. The dialog reads the patterns from the parentheses at the end: keep them there.</extracomment>
        <translation>Video- und Audiodateien (%1 %2)</translation>
    </message>
    <message>
        <source>Video files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp4 *.mkv …&quot;).</extracomment>
        <translation>Videodateien (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp3 *.wav …&quot;).</extracomment>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder chosen in the dialog.</extracomment>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>Could not create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in text</source>
        <translation>Im Text suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The find bar&apos;s field, as a screen reader names it.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button that closes the find bar.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The current match and how many there are: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How many matches there are, before one is the current match.</extracomment>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Each becomes a job in the queue.</source>
        <extracomment>Each of the folder&apos;s files.</extracomment>
        <translation>Jede Datei wird zu einem Auftrag in der Warteschlange.</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the folder&apos;s files as jobs.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln Datei aus „%1“ hinzufügen?</numerusform>
            <numerusform>%Ln Dateien aus „%1“ hinzufügen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>%1 and %2 could not be read in “%3”</source>
        <extracomment>%1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the folder&apos;s name.</extracomment>
        <translation>%1 und %2 in „%3“ konnten nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln Ordner</numerusform>
            <numerusform>%Ln Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln Datei in „%1“ konnte nicht gelesen werden</numerusform>
            <numerusform>%Ln Dateien in „%1“ konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln Ordner in „%1“ konnte nicht gelesen werden</numerusform>
            <numerusform>%Ln Ordner in „%1“ konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Quorvel needs a graphical session; quorvel-cli works without one</source>
        <translation>Quorvel benötigt eine grafische Sitzung; quorvel-cli funktioniert auch ohne</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>The distribution&apos;s yt-dlp often lags behind the video sites, so it may fail on them. For the newest yt-dlp, in your own folder instead:</source>
        <translation>Das yt-dlp der Distribution hinkt den Videoseiten oft hinterher und kann daher bei ihnen scheitern. Für das neueste yt-dlp stattdessen in Ihrem eigenen Ordner:</translation>
    </message>
    <message>
        <source>Or with Homebrew:</source>
        <extracomment>Leads to a command that installs the missing tools with Homebrew instead.</extracomment>
        <translation>Oder mit Homebrew:</translation>
    </message>
    <message>
        <source>%1 has no package Quorvel knows of here; install it with your system&apos;s package manager or from its own site.</source>
        <extracomment>%1 is a program&apos;s name, such as whisper-cli.</extracomment>
        <translation>Für %1 kennt Quorvel hier kein Paket; installieren Sie es mit der Paketverwaltung Ihres Systems oder von seiner eigenen Website.</translation>
    </message>
</context>
<context>
    <name>InstallScript</name>
    <message>
        <source>Installing tools for Quorvel…</source>
        <extracomment>Printed in the terminal before the install command runs.</extracomment>
        <translation>Werkzeuge für Quorvel werden installiert…</translation>
    </message>
    <message>
        <source>Finished. Return to Quorvel and click &apos;%1&apos;.</source>
        <extracomment>Printed in the terminal once the install command succeeded; %1 is the setup sheet&apos;s button.</extracomment>
        <translation>Fertig. Kehren Sie zu Quorvel zurück und klicken Sie auf „%1“.</translation>
    </message>
    <message>
        <source>Failed: the command exited with code %1. Its messages above say why.</source>
        <extracomment>Printed in the terminal when the install command failed; %1 is its exit code.</extracomment>
        <translation>Fehlgeschlagen: Der Befehl wurde mit Code %1 beendet. Seine Meldungen oben nennen den Grund.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Stopped.</source>
        <extracomment>The install log&apos;s last line after the user stopped it.</extracomment>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The install log&apos;s last line: %1 is why it failed, a sentence of its own.</extracomment>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Finished.</source>
        <extracomment>The install log&apos;s last line after every command succeeded.</extracomment>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is a program&apos;s name, such as pipx.</extracomment>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>the administrator&apos;s password was not given.</source>
        <translation>Das Administratorpasswort wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>this user may not install as the administrator.</source>
        <translation>Dieser Benutzer darf nicht als Administrator installieren.</translation>
    </message>
    <message>
        <source>%1 exited with code %2.</source>
        <extracomment>%1 is a program&apos;s name, %2 the number it exited with.</extracomment>
        <translation>%1 wurde mit Code %2 beendet.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>“%1” is not a link or a file</source>
        <extracomment>%1 is the text the user typed or pasted.</extracomment>
        <translation>„%1“ ist weder ein Link noch eine Datei</translation>
    </message>
    <message>
        <source>No video or audio files in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>Keine Video- oder Audiodateien in „%1“</translation>
    </message>
</context>
<context>
    <name>JobDetail</name>
    <message>
        <source>Transcript</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s transcript.</extracomment>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s log.</extracomment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>progress</comment>
        <extracomment>In a job&apos;s stage line; %1 is its progress, such as 45%.</extracomment>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Open Tools…</source>
        <translation>Werkzeuge öffnen…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Beside the warning of a loop in the transcript: selects the first repeated line.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Open Tools</source>
        <translation>Werkzeuge öffnen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>MP3</source>
        <extracomment>The button that opens the job&apos;s audio file; the name of the file format.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <extracomment>Puts the whole transcript&apos;s text on the clipboard.</extracomment>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Copy SRT</source>
        <extracomment>Puts the SRT subtitles&apos; text on the clipboard; SRT is the file format&apos;s name.</extracomment>
        <translation>SRT kopieren</translation>
    </message>
    <message>
        <source>Show the repeated line</source>
        <translation>Wiederholte Zeile anzeigen</translation>
    </message>
    <message>
        <source>Select the first repeated line in the transcript</source>
        <translation>Die erste wiederholte Zeile im Transkript auswählen</translation>
    </message>
    <message>
        <source>Transcript or log</source>
        <translation>Transkript oder Protokoll</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A job&apos;s progress; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Waiting in queue…</source>
        <translation>Wartet in der Warteschlange…</translation>
    </message>
    <message>
        <source>Preparing audio…</source>
        <translation>Audio wird vorbereitet…</translation>
    </message>
    <message>
        <source>Fetching the speech model (only the first time)…</source>
        <translation>Sprachmodell wird heruntergeladen (nur beim ersten Mal)…</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Modell wird geladen…</translation>
    </message>
    <message>
        <source>Loading %1 model…</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>%1-Modell wird geladen…</translation>
    </message>
    <message>
        <source>Loading %1 model… (the first run downloads it)</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as faster-whisper, which fetches its model itself.</extracomment>
        <translation>%1-Modell wird geladen… (beim ersten Mal wird es heruntergeladen)</translation>
    </message>
    <message>
        <source>Something went wrong — see the Log tab.</source>
        <extracomment>&quot;Log&quot; is the name of the tab that shows the job&apos;s log.</extracomment>
        <translation>Etwas ist schiefgegangen – siehe Reiter „Protokoll“.</translation>
    </message>
    <message>
        <source>· Language: %1</source>
        <extracomment>In a job&apos;s stage line; %1 is the language the engine detected in the speech.</extracomment>
        <translation>· Sprache: %1</translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>summary</comment>
        <extracomment>In a done job&apos;s stage line; %1 says how long its audio was and how fast it went.</extracomment>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>job</comment>
        <extracomment>Cancels the selected job.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Clear Finished</source>
        <translation>Fertige entfernen</translation>
    </message>
    <message>
        <source>No transcriptions</source>
        <extracomment>The picture over &quot;No transcriptions yet&quot;, as a screen reader names it.</extracomment>
        <translation>Keine Transkriptionen</translation>
    </message>
    <message>
        <source>No transcriptions yet</source>
        <translation>Noch keine Transkriptionen</translation>
    </message>
    <message>
        <source>Jobs</source>
        <extracomment>The job list, as a screen reader names it.</extracomment>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop this job.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run this failed or cancelled job again.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>&amp;Transkript öffnen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take this job off the list.</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <source>%1. %2</source>
        <extracomment>Read aloud for a job&apos;s row: %1 is its stage (&quot;Done&quot;), %2 the warning of a transcript that repeats itself.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>Read aloud for one of several jobs with the same title: %1 is the title, %2 the job&apos;s place among them, %3 how many there are (&quot;talk.mp4, 2 of 3&quot;).</extracomment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Read aloud for a running job: %1 is its stage (&quot;Transcribing…&quot;), %2 how far it is (&quot;45%&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>JobProcessor</name>
    <message>
        <source>there is no user “%1”</source>
        <extracomment>Why a folder &quot;~name/…&quot; cannot be made; %1 is the user name after the &quot;~&quot;</extracomment>
        <translation>es gibt keinen Benutzer „%1“</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <extracomment>The log&apos;s line for a job that failed; %1 is why</extracomment>
        <translation>FEHLER: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Auto-detect</source>
        <extracomment>The language picker&apos;s entry that lets the engine detect the spoken language.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tools</source>
        <extracomment>The toolbar button that opens the check of the programs Quorvel needs.</extracomment>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, as its context menu shows it.</extracomment>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation>&amp;Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>&amp;Link hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>&amp;Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>Text &amp;kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Jobs</source>
        <translation>Auf&amp;träge</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop the selected job.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run the selected failed or cancelled job again.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take the selected job off the list.</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear Finished</source>
        <translation>&amp;Fertige entfernen</translation>
    </message>
    <message>
        <source>Remove All &amp;Waiting</source>
        <translation>A&amp;lle wartenden entfernen</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>&amp;Transkript öffnen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Check Tools…</source>
        <translation>Werkzeuge &amp;prüfen…</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Menu item: opens the window for downloading and deleting speech models.</extracomment>
        <translation>&amp;Modelle…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>&amp;Über Quorvel</translation>
    </message>
    <message>
        <source>Check %1, ffmpeg and yt-dlp</source>
        <extracomment>Tooltip of the Tools button; %1 is the engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>%1, ffmpeg und yt-dlp prüfen</translation>
    </message>
    <message>
        <source>Check ffmpeg and yt-dlp</source>
        <translation>ffmpeg und yt-dlp prüfen</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fastest</source>
        <extracomment>What the model picker says of the smallest model.</extracomment>
        <translation>am schnellsten</translation>
    </message>
    <message>
        <source>fast &amp; accurate</source>
        <extracomment>What the model picker says of the turbo model.</extracomment>
        <translation>schnell und genau</translation>
    </message>
    <message>
        <source>most accurate</source>
        <extracomment>What the model picker says of the largest model.</extracomment>
        <translation>am genauesten</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its header, after %n bytes</source>
        <extracomment>%n is the file&apos;s size</extracomment>
        <translation>
            <numerusform>sie endet nach %n Byte mitten im Header</numerusform>
            <numerusform>sie endet nach %n Byte mitten im Header</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a whisper.cpp model file</source>
        <translation>sie ist keine Modelldatei von whisper.cpp</translation>
    </message>
    <message>
        <source>its header names %1 and %2 layers</source>
        <extracomment>%1 and %2 are the numbers of the model&apos;s audio and text layers</extracomment>
        <translation>ihr Header nennt %1 und %2 Schichten</translation>
    </message>
    <message>
        <source>it ends inside its vocabulary</source>
        <translation>sie endet mitten im Vokabular</translation>
    </message>
    <message>
        <source>its filter bank has %1 × %2 values</source>
        <extracomment>%1 × %2 are the filter bank&apos;s dimensions as numbers</extracomment>
        <translation>ihre Filterbank hat %1 × %2 Werte</translation>
    </message>
    <message>
        <source>it holds %1 of its %2 tensors</source>
        <extracomment>%1 is how many of the model&apos;s tensors the file holds, %2 how many it has</extracomment>
        <translation>sie enthält %1 ihrer %2 Tensoren</translation>
    </message>
    <message>
        <source>tensor %1 has a shape no model has</source>
        <extracomment>%1 is the number of a tensor in the file, from 1</extracomment>
        <translation>Tensor %1 hat eine Form, die kein Modell hat</translation>
    </message>
    <message>
        <source>its checksum is not the one it was fetched with</source>
        <translation>ihre Prüfsumme ist nicht die, mit der sie heruntergeladen wurde</translation>
    </message>
    <message>
        <source>The model file %1 is incomplete (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is incomplete</extracomment>
        <translation>Die Modelldatei %1 ist unvollständig (%2); Quorvel lädt sie erneut herunter</translation>
    </message>
    <message>
        <source>The model file %1 is damaged (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is damaged</extracomment>
        <translation>Die Modelldatei %1 ist beschädigt (%2); Quorvel lädt sie erneut herunter</translation>
    </message>
</context>
<context>
    <name>ModelEntryText</name>
    <message>
        <source>on disk</source>
        <extracomment>A model&apos;s state: its files are on this computer</extracomment>
        <translation>auf der Festplatte</translation>
    </message>
    <message>
        <source>partly downloaded (%1%)</source>
        <extracomment>A model&apos;s state; %1 is how far its download got, in percent</extracomment>
        <translation>teilweise heruntergeladen (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>partly downloaded</source>
        <extracomment>A model&apos;s state: its download stopped part way</extracomment>
        <translation>teilweise heruntergeladen</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <extracomment>A model&apos;s state</extracomment>
        <translation>nicht heruntergeladen</translation>
    </message>
    <message>
        <source>on disk from another program</source>
        <extracomment>A model&apos;s state: another program fetched it, and Quorvel uses it where it is</extracomment>
        <translation>auf der Festplatte (anderes Programm)</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>A model&apos;s state: its checksum is being worked out</extracomment>
        <translation>wird geprüft</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte</extracomment>
        <translation>
            <numerusform>%n&#xa0;Byte</numerusform>
            <numerusform>%n&#xa0;Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size; %1 is a whole number of kilobytes</extracomment>
        <translation>%1&#xa0;KB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size; %1 is a number of gigabytes with one decimal</extracomment>
        <translation>%1&#xa0;GB</translation>
    </message>
</context>
<context>
    <name>ModelFetch</name>
    <message>
        <source>Not enough free space for the model %1: it needs %2 more, %3 free in %4</source>
        <extracomment>%1 is the model&apos;s file name, %2 and %3 sizes (&quot;120 MB&quot;), %4 a folder</extracomment>
        <translation>Nicht genug freier Speicherplatz für das Modell %1: Es werden %2 mehr benötigt, in %4 sind %3 frei</translation>
    </message>
    <message>
        <source>Could not read the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Die Modelldatei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The download stalled: nothing arrived for %1 s; the next try resumes it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Der Download stockt: %1&#xa0;s lang kam nichts an; der nächste Versuch setzt ihn fort</translation>
    </message>
    <message>
        <source>The model server sent more than the %1 the model %2 can have</source>
        <extracomment>%1 is a size (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>Der Modellserver hat mehr als die %1 gesendet, die das Modell %2 haben kann</translation>
    </message>
    <message>
        <source>Could not put the model file in place at %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Die Modelldatei konnte nicht unter %1 abgelegt werden: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1 for the model %2 (the disk at %3 is full)</source>
        <extracomment>%1 is a folder, %2 the model&apos;s file name, %3 where the disk is mounted</extracomment>
        <translation>Nicht genug Speicherplatz in %1 für das Modell %2 (der Datenträger unter %3 ist voll)</translation>
    </message>
    <message>
        <source>Could not write the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Die Modelldatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The model server sent %1 compressed (%2); Quorvel takes model files only as they are</source>
        <extracomment>%1 is the model&apos;s file name, %2 the compression the server named (&quot;gzip&quot;)</extracomment>
        <translation>Der Modellserver hat %1 komprimiert gesendet (%2); Quorvel nimmt Modelldateien nur unverändert an</translation>
    </message>
    <message>
        <source>The model server sent another part of %1 than the one asked for (%2)</source>
        <extracomment>%1 is the model&apos;s file name, %2 the range the server sent, as it wrote it</extracomment>
        <translation>Der Modellserver hat einen anderen Teil von %1 gesendet als angefordert (%2)</translation>
    </message>
    <message>
        <source>The model server states %1 for the model %2, which is at most %3</source>
        <extracomment>%1 and %3 are sizes (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>Der Modellserver gibt für das Modell %2 eine Größe von %1 an, es hat aber höchstens %3</translation>
    </message>
    <message>
        <source>The server cannot resume; fetching the whole file</source>
        <translation>Der Server kann nicht fortsetzen; die ganze Datei wird heruntergeladen</translation>
    </message>
    <message>
        <source>The download is slow (%1 KB/s); it goes on</source>
        <extracomment>%1 is a whole number of kilobytes per second</extracomment>
        <translation>Der Download ist langsam (%1&#xa0;KB/s); er läuft weiter</translation>
    </message>
    <message>
        <source>Could not download the model %1: the server answered %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the server&apos;s status and its words (&quot;404 Not Found&quot;)</extracomment>
        <translation>Das Modell %1 konnte nicht heruntergeladen werden: Der Server antwortete mit %2</translation>
    </message>
    <message>
        <source>Could not reach the model server: %1</source>
        <extracomment>%1 is the network&apos;s reason</extracomment>
        <translation>Der Modellserver ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The model download was cut off at %1 of %2; the next try resumes it</source>
        <extracomment>%1 is the size fetched, %2 the file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>Der Modell-Download brach bei %1 von %2 ab; der nächste Versuch setzt ihn fort</translation>
    </message>
    <message>
        <source>The model download was cut off at %1; the next try resumes it</source>
        <extracomment>%1 is the size fetched (&quot;12 MB&quot;)</extracomment>
        <translation>Der Modell-Download brach bei %1 ab; der nächste Versuch setzt ihn fort</translation>
    </message>
    <message>
        <source>Could not download the model %1: %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the network&apos;s reason</extracomment>
        <translation>Das Modell %1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>Could not lock the model file %1 in %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 a folder</extracomment>
        <translation>Die Modelldatei %1 in %2 konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Waiting for another download of %1</source>
        <extracomment>%1 is the model&apos;s file name</extracomment>
        <translation>Warten auf einen anderen Download von %1</translation>
    </message>
    <message>
        <source>Using the model file of another program: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Die Modelldatei eines anderen Programms wird verwendet: %1</translation>
    </message>
    <message>
        <source>Another download fetched %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Ein anderer Download hat %1 geholt</translation>
    </message>
    <message>
        <source>Resuming at %1</source>
        <extracomment>%1 is the size already fetched (&quot;12 MB&quot;)</extracomment>
        <translation>Fortsetzen bei %1</translation>
    </message>
    <message>
        <source>Fetching %1</source>
        <extracomment>%1 is the address fetched</extracomment>
        <translation>Herunterladen von %1</translation>
    </message>
    <message>
        <source>The server sent the wrong part of the file; starting over</source>
        <translation>Der Server hat den falschen Teil der Datei gesendet; es wird von vorn begonnen</translation>
    </message>
    <message>
        <source>The downloaded model is damaged (checksum mismatch)</source>
        <translation>Das heruntergeladene Modell ist beschädigt (Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ModelFolderMove</name>
    <message>
        <source>Could not move %1 to %2: %3</source>
        <extracomment>%1 is a model file, %2 the folder it was to go to, %3 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht nach %2 verschoben werden: %3</translation>
    </message>
</context>
<context>
    <name>ModelInventory</name>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>ModelRefetchPrompt</name>
    <message>
        <source>Model File</source>
        <extracomment>The title of the questions about a damaged speech model file.</extracomment>
        <translation>Modelldatei</translation>
    </message>
    <message>
        <source>Fetch the model file again?</source>
        <translation>Die Modelldatei erneut herunterladen?</translation>
    </message>
    <message>
        <source>Fetch Again</source>
        <extracomment>Removes the damaged model file and downloads it again.</extracomment>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves the model file and the failed jobs as they are.</extracomment>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>The model file %1 cannot be removed.</source>
        <extracomment>%1 is the model file&apos;s path.</extracomment>
        <translation>Die Modelldatei %1 kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>it is not an address</source>
        <translation>das ist keine Adresse</translation>
    </message>
    <message>
        <source>it does not start with http:// or https://</source>
        <translation>die Adresse beginnt nicht mit http:// oder https://</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>es ist kein Host angegeben</translation>
    </message>
    <message>
        <source>it has a query (&quot;?&quot;), after which no file name can follow</source>
        <translation>die Adresse enthält eine Abfrage („?“), nach der kein Dateiname folgen kann</translation>
    </message>
    <message>
        <source>it has a fragment (&quot;#&quot;), after which no file name can follow</source>
        <translation>die Adresse enthält ein Fragment („#“), nach dem kein Dateiname folgen kann</translation>
    </message>
    <message>
        <source>%1 is not a usable address (&quot;%2&quot;): %3</source>
        <extracomment>%1 names where the address was set, %2 is the address, %3 why it is not usable</extracomment>
        <translation>%1 ist keine brauchbare Adresse („%2“): %3</translation>
    </message>
    <message>
        <source>The &quot;Download from&quot; address</source>
        <extracomment>Where the address was set: the Models window&apos;s &quot;Download from&quot; field</extracomment>
        <translation>Die Adresse unter „Herunterladen von“</translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message>
        <source>Quorvel downloads whisper.cpp&apos;s models when a job needs one; download them here ahead of time. Files other programs downloaded are used where they are.</source>
        <translation>Quorvel lädt die Modelle von whisper.cpp herunter, sobald ein Auftrag eines braucht; hier können Sie sie vorab herunterladen. Von anderen Programmen heruntergeladene Dateien werden dort verwendet, wo sie liegen.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used, into its cache; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper.</extracomment>
        <translation>%1 lädt seine Modelle beim ersten Gebrauch selbst in seinen Cache herunter; Quorvel zeigt sie hier an und kann sie löschen.</translation>
    </message>
    <message>
        <source>%1 downloads its own models into the Hugging Face cache the first time one is used; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as faster-whisper.</extracomment>
        <translation>%1 lädt seine Modelle beim ersten Gebrauch selbst in den Hugging-Face-Cache herunter; Quorvel zeigt sie hier an und kann sie löschen.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Downloads the selected model&apos;s file.</extracomment>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the question and leaves everything as it is.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Models</source>
        <extracomment>The window&apos;s title: the speech models on disk.</extracomment>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>The speech-to-text engine whose models the window shows.</extracomment>
        <translation>&amp;Engine:</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column header of the models table: the model&apos;s name.</extracomment>
        <translation>Modell</translation>
    </message>
    <message>
        <source>File or folder</source>
        <extracomment>A column header of the models table: where the model is on disk.</extracomment>
        <translation>Datei oder Ordner</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column header of the models table: the model&apos;s size on disk or to download.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A column header of the models table: downloaded, not downloaded, downloading…</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>Herunterladen a&amp;bbrechen</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <source>Download &amp;from:</source>
        <extracomment>Where whisper.cpp&apos;s models are downloaded from: the model repository or a mirror.</extracomment>
        <translation>Herunterladen &amp;von:</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Herunterladen von</translation>
    </message>
    <message>
        <source>The model repository (leave blank), or a mirror&apos;s folder address</source>
        <translation>Das Modell-Repository (leer lassen) oder die Ordneradresse eines Spiegelservers</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <extracomment>Chooses another folder for the models.</extracomment>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <source>Change the models folder</source>
        <translation>Modellordner ändern</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>folder</comment>
        <extracomment>Opens the models folder in the file manager.</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the models folder</source>
        <translation>Modellordner öffnen</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <extracomment>Closes the Models window; the access key differs from the engine picker&apos;s.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>unknown size</source>
        <extracomment>Read by screen readers for a model whose size is not known.</extracomment>
        <translation>unbekannte Größe</translation>
    </message>
    <message>
        <source>waiting for another download</source>
        <extracomment>A model&apos;s state: another window or quorvel-cli downloads the same file.</extracomment>
        <translation>wartet auf einen anderen Download</translation>
    </message>
    <message>
        <source>downloading (%1)</source>
        <extracomment>A model&apos;s state; %1 is the size received so far, such as 12.5 MB.</extracomment>
        <translation>wird heruntergeladen (%1)</translation>
    </message>
    <message>
        <source>downloading %1% (%2 of %3)</source>
        <extracomment>A model&apos;s state; %1 is the percentage done, %2 the size received, %3 the file&apos;s size.</extracomment>
        <translation>wird heruntergeladen: %1&#xa0;% (%2 von %3)</translation>
    </message>
    <message>
        <source>%1 — not enough free space</source>
        <extracomment>%1 is a model&apos;s state, such as &quot;not downloaded&quot;.</extracomment>
        <translation>%1 – nicht genug freier Speicherplatz</translation>
    </message>
    <message>
        <source>&amp;Resume Download</source>
        <extracomment>Goes on with a model&apos;s download that was stopped part of the way.</extracomment>
        <translation>Herunterladen for&amp;tsetzen</translation>
    </message>
    <message>
        <source>Folder: %1 (%2 free)</source>
        <extracomment>%1 is the models folder, %2 the free space on its disk, such as 12.5 GB.</extracomment>
        <translation>Ordner: %1 (%2 frei)</translation>
    </message>
    <message>
        <source>Folder: %1 (free space unknown)</source>
        <extracomment>%1 is the models folder.</extracomment>
        <translation>Ordner: %1 (freier Speicherplatz unbekannt)</translation>
    </message>
    <message>
        <source>The download of %1 was stopped; Resume Download goes on from there.</source>
        <extracomment>%1 is the model, such as base.en; &quot;Resume Download&quot; is the name of a button.</extracomment>
        <translation>Das Herunterladen von %1 wurde angehalten; „Herunterladen fortsetzen“ macht dort weiter.</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <extracomment>%1 is the model, such as base.en; %2 the reason.</extracomment>
        <translation>%1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>%1 is downloaded.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 is being downloaded by another window or quorvel-cli; stop that first.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 wird gerade von einem anderen Fenster oder von quorvel-cli heruntergeladen; brechen Sie das zuerst ab.</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Delete the model %1 (%2)?</source>
        <extracomment>%1 is the model, such as base.en; %2 its size, such as 142 MB.</extracomment>
        <translation>Das Modell %1 (%2) löschen?</translation>
    </message>
    <message>
        <source>%1 will be deleted from the disk. A job that needs the model later will download it again.</source>
        <extracomment>%1 is the model&apos;s file or folder.</extracomment>
        <translation>%1 wird von der Festplatte gelöscht. Ein Auftrag, der das Modell später braucht, lädt es erneut herunter.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes the model&apos;s file.</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>Choose a Folder for whisper.cpp&apos;s Models</source>
        <translation>Ordner für die Modelle von whisper.cpp auswählen</translation>
    </message>
    <message>
        <source>Move Models</source>
        <translation>Modelle verschieben</translation>
    </message>
    <message>
        <source>Move the models to the new folder?</source>
        <translation>Die Modelle in den neuen Ordner verschieben?</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>Moves the model files to the new folder.</extracomment>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Leave Them</source>
        <extracomment>Leaves the model files in the old folder and uses the new one.</extracomment>
        <translation>&amp;Nicht verschieben</translation>
    </message>
    <message>
        <source>Moving the models to %1…</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Modelle werden nach %1 verschoben…</translation>
    </message>
    <message>
        <source>The models are in %1.</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Die Modelle liegen jetzt in %1.</translation>
    </message>
    <message>
        <source>“%1” cannot be downloaded from: %2.</source>
        <extracomment>%1 is the address typed in &quot;Download from&quot;; %2 what is wrong with it.</extracomment>
        <translation>Von „%1“ kann nicht heruntergeladen werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation>
            <numerusform>%n Datei (%1) in %2 kann nach %3 verschoben werden. Bleibt sie, wo sie ist, wird sie nicht mehr verwendet, und ein Auftrag lädt erneut herunter, was er braucht.</numerusform>
            <numerusform>%n Dateien (%1) in %2 können nach %3 verschoben werden. Bleiben sie, wo sie sind, werden sie nicht mehr verwendet, und ein Auftrag lädt erneut herunter, was er braucht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>%1 and %2</source>
        <comment>two names</comment>
        <extracomment>Two names: &quot;whisper and ffmpeg&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of names</comment>
        <extracomment>Names before the last in a list of three or more: &quot;whisper, ffmpeg&quot; in &quot;whisper, ffmpeg and yt-dlp&quot;; %1 is the names so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>end of a list of names</comment>
        <extracomment>The last name of a list of three or more: %1 is the names before it (&quot;whisper, ffmpeg&quot;), %2 the last (&quot;yt-dlp&quot;).</extracomment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Show in Finder</source>
        <extracomment>A button: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>Im Finder anzeigen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>A button: shows the job&apos;s files in the file manager.</extracomment>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show in Finder</source>
        <extracomment>A menu item: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>Im &amp;Finder anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show in Folder</source>
        <extracomment>A menu item: shows the job&apos;s files in the file manager.</extracomment>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>JS&amp;ON</source>
        <extracomment>An &quot;Also save&quot; box: the JSON format&apos;s name, with its access key</extracomment>
        <translation>JS&amp;ON</translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <extracomment>An &quot;Also save&quot; box: the CSV format&apos;s name, with its access key</extracomment>
        <translation>&amp;CSV</translation>
    </message>
</context>
<context>
    <name>OwnOutputs</name>
    <message>
        <source>There is no output format &quot;%1&quot;; the formats are %2</source>
        <extracomment>%1 is the format id given; %2 the ids there are, separated by commas</extracomment>
        <translation>Es gibt kein Ausgabeformat „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistStage</name>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>yt-dlp ist fehlgeschlagen (Exit-Code %1)</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation>
            <numerusform>%n wartet</numerusform>
            <numerusform>%n warten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation>
            <numerusform>%n wartet · %1</numerusform>
            <numerusform>%n warten · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>noch unter 1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>noch etwa %n Min.</numerusform>
            <numerusform>noch etwa %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>noch etwa %n Std.</numerusform>
            <numerusform>noch etwa %n Std.</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>%1 hours and %2 minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>noch etwa %1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>How fast a job went: %1 is how many times faster than the audio plays (&quot;3.9&quot;).</extracomment>
        <translation>%1× Echtzeit</translation>
    </message>
    <message>
        <source>%1× slower than real time</source>
        <extracomment>How fast a job went: %1 is how many times slower than the audio plays (&quot;2.5&quot;).</extracomment>
        <translation>%1× langsamer als Echtzeit</translation>
    </message>
    <message>
        <source>%1 of audio in %2 · %3</source>
        <extracomment>A done job: %1 is its audio&apos;s length, %2 how long the work took (both M:SS), %3 how fast that was.</extracomment>
        <translation>%1 Audio in %2 · %3</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>The running job will be cancelled.</source>
        <translation>Der laufende Auftrag wird abgebrochen.</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Quorvel beenden?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps Quorvel running.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation>
            <numerusform>Der laufende Auftrag wird abgebrochen und %n wartender Auftrag verworfen.</numerusform>
            <numerusform>Der laufende Auftrag wird abgebrochen und %n wartende Aufträge werden verworfen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation>
            <numerusform>%n wartender Auftrag wird verworfen.</numerusform>
            <numerusform>%n wartende Aufträge werden verworfen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelApp</name>
    <message>
        <source>a running Quorvel did not take the files; it may be busy or stuck.</source>
        <translation>ein laufendes Quorvel hat die Dateien nicht angenommen; es ist womöglich beschäftigt oder hängt.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <source>Remove Job</source>
        <translation>Auftrag entfernen</translation>
    </message>
    <message>
        <source>Remove the running job?</source>
        <translation>Den laufenden Auftrag entfernen?</translation>
    </message>
    <message>
        <source>Its transcription will be stopped.</source>
        <translation>Seine Transkription wird abgebrochen.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Removes the running job from the list.</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps the job running.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the install command to the clipboard.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Closes the sheet while tools are still missing.</extracomment>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Quorvel uses these free command-line tools.</source>
        <translation>Quorvel verwendet diese freien Befehlszeilenwerkzeuge.</translation>
    </message>
    <message>
        <source>— %1</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does.</extracomment>
        <translation>– %1</translation>
    </message>
    <message>
        <source>— %1, built in</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does. The tool came with Quorvel.</extracomment>
        <translation>– %1, integriert</translation>
    </message>
    <message>
        <source>Installation log</source>
        <translation>Installationsprotokoll</translation>
    </message>
    <message>
        <source>No terminal program was found. Copy the command and run it in a terminal.</source>
        <translation>Es wurde kein Terminalprogramm gefunden. Kopieren Sie den Befehl und führen Sie ihn in einem Terminal aus.</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <extracomment>Looks for the tools again.</extracomment>
        <translation>Neu &amp;prüfen</translation>
    </message>
    <message>
        <source>Open in a &amp;Terminal</source>
        <extracomment>Runs the install command in a terminal window.</extracomment>
        <translation>Im &amp;Terminal öffnen</translation>
    </message>
    <message>
        <source>Installing</source>
        <extracomment>The name screen readers give the progress of an installation.</extracomment>
        <translation>Installation läuft</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Stops the installation that runs.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Install for Me</source>
        <extracomment>Quorvel runs the install command itself.</extracomment>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Opens the Models window.</extracomment>
        <translation>&amp;Modelle…</translation>
    </message>
    <message>
        <source>&amp;Use %1 (built in)</source>
        <extracomment>Makes the engine that came with Quorvel the one in use; %1 is its name, such as whisper.cpp.</extracomment>
        <translation>%1 &amp;nutzen (integriert)</translation>
    </message>
    <message>
        <source>&amp;Use the Built-in Engine</source>
        <translation>Integrierte Engine &amp;nutzen</translation>
    </message>
    <message>
        <source>Tools missing</source>
        <translation>Werkzeuge fehlen</translation>
    </message>
    <message>
        <source>All tools installed</source>
        <translation>Alle Werkzeuge installiert</translation>
    </message>
    <message>
        <source>Some tools need to be installed</source>
        <translation>Einige Werkzeuge müssen installiert werden</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Alles bereit!</translation>
    </message>
    <message>
        <source>Not found in %1</source>
        <extracomment>%1 is the list of folders looked in, separated by colons as in PATH.</extracomment>
        <translation>Nicht gefunden in %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install. To keep %2, install it:</source>
        <extracomment>%1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.</extracomment>
        <translation>%1 wird mit Quorvel geliefert, es muss nichts installiert werden. Um bei %2 zu bleiben, installieren Sie es:</translation>
    </message>
    <message>
        <source>&amp;Copied</source>
        <extracomment>The Copy button after the command was copied to the clipboard.</extracomment>
        <translation>&amp;Kopiert</translation>
    </message>
    <message>
        <source>Neither PolicyKit&apos;s pkexec nor a terminal program was found. Copy the command and run it in a terminal as the administrator.</source>
        <translation>Weder pkexec von PolicyKit noch ein Terminalprogramm wurde gefunden. Kopieren Sie den Befehl und führen Sie ihn in einem Terminal als Administrator aus.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Closes the sheet once every tool is there.</extracomment>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Quorvel knows no way to install these here:</source>
        <translation>Quorvel weiß hier nicht, wie diese zu installieren sind:</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed. Run this in a terminal to install Homebrew and the tools:</source>
        <translation>Homebrew ist nicht installiert. Führen Sie dies in einem Terminal aus, um Homebrew und die Werkzeuge zu installieren:</translation>
    </message>
    <message>
        <source>Run this in a terminal:</source>
        <translation>Führen Sie dies in einem Terminal aus:</translation>
    </message>
    <message>
        <source>Install automatically with Homebrew, or run this in a terminal:</source>
        <translation>Automatisch mit Homebrew installieren oder dies in einem Terminal ausführen:</translation>
    </message>
    <message>
        <source>Install for Me asks for the administrator&apos;s password. Or run this in a terminal:</source>
        <extracomment>&quot;Install for Me&quot; is the name of the sheet&apos;s button.</extracomment>
        <translation>„Installieren“ fragt nach dem Administratorpasswort. Oder führen Sie dies in einem Terminal aus:</translation>
    </message>
    <message>
        <source>Install automatically, or run this in a terminal:</source>
        <translation>Automatisch installieren oder dies in einem Terminal ausführen:</translation>
    </message>
    <message>
        <source>The first use of %1 downloads the chosen model (75 MB – 3 GB).</source>
        <extracomment>%1 is the engine&apos;s program, such as faster-whisper.</extracomment>
        <translation>Beim ersten Gebrauch lädt %1 das gewählte Modell herunter (75 MB – 3 GB).</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no private folder for the instance socket; files opened later start another window</source>
        <translation>kein privater Ordner für den Socket der Instanz; später geöffnete Dateien starten ein weiteres Fenster</translation>
    </message>
    <message>
        <source>cannot listen on %1; files opened later start another window</source>
        <extracomment>%1 is the socket&apos;s path.</extracomment>
        <translation>Lauschen auf %1 nicht möglich; später geöffnete Dateien starten ein weiteres Fenster</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>Waiting…</source>
        <translation>Wartet…</translation>
    </message>
    <message>
        <source>Downloading audio…</source>
        <translation>Audio wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Downloading model… %1 of %2</source>
        <extracomment>%1 is the size fetched so far, %2 the model file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>Modell wird heruntergeladen… %1 von %2</translation>
    </message>
    <message>
        <source>Downloading model…</source>
        <translation>Modell wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Converting to MP3…</source>
        <translation>Umwandlung in MP3…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert…</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A job&apos;s stage: it has finished and its files are written</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s stage; %1 is why it failed</extracomment>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>A job&apos;s stage: the user stopped it</extracomment>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>As Whisper makes them</source>
        <extracomment>The subtitle-lines choice that keeps the engine&apos;s own line lengths.</extracomment>
        <translation>Wie von Whisper erzeugt</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>Subtitle lines of at most 42 characters.</extracomment>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Very short</source>
        <extracomment>Subtitle lines of at most 32 characters.</extracomment>
        <translation>Sehr kurz</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation>
            <numerusform>%1: %2 Zeichen, %n Zeile</numerusform>
            <numerusform>%1: %2 Zeichen, %n Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Press Return to close. </source>
        <extracomment>Printed in the terminal after the install script; the window closes on Return.</extracomment>
        <translation>Zum Schließen die Eingabetaste drücken. </translation>
    </message>
</context>
<context>
    <name>TextPane</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Speech-to-text (faster-whisper)</source>
        <translation>Spracherkennung (faster-whisper)</translation>
    </message>
    <message>
        <source>Speech-to-text (whisper.cpp)</source>
        <translation>Spracherkennung (whisper.cpp)</translation>
    </message>
    <message>
        <source>Speech-to-text (OpenAI Whisper)</source>
        <translation>Spracherkennung (OpenAI Whisper)</translation>
    </message>
    <message>
        <source>Converts video to MP3</source>
        <translation>Wandelt Videos in MP3 um</translation>
    </message>
    <message>
        <source>Downloads audio from video links</source>
        <translation>Lädt Audio von Videolinks herunter</translation>
    </message>
</context>
<context>
    <name>TranscriptCheck</name>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>signal %1: %2</source>
        <extracomment>%1 is a signal&apos;s number, %2 the system&apos;s name for it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>Signal %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 (the disk at %3 is full)</source>
        <extracomment>%1 is the job&apos;s folder, %2 what went wrong there, %3 where the disk is mounted</extracomment>
        <translation>Nicht genug Speicherplatz in %1: %2 (der Datenträger unter %3 ist voll)</translation>
    </message>
    <message>
        <source>%1 crashed (%2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>%1 ist abgestürzt (%2)</translation>
    </message>
    <message>
        <source>%1 crashed (%2); its last lines: %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it, %3 the program&apos;s last lines</extracomment>
        <translation>%1 ist abgestürzt (%2); seine letzten Zeilen: %3</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 its exit status</extracomment>
        <translation>%1 ist fehlgeschlagen (Exit-Code %2)</translation>
    </message>
    <message>
        <source>%1 came out empty</source>
        <extracomment>Why a full disk matters here; %1 is a file&apos;s name</extracomment>
        <translation>%1 ist leer geblieben</translation>
    </message>
    <message numerus="yes">
        <source>%1 heard %n segments but wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %n the segments with text it printed, %2 a file&apos;s name</extracomment>
        <translation>
            <numerusform>%1 hat %n Segment erkannt, aber eine leere Datei %2 geschrieben</numerusform>
            <numerusform>%1 hat %n Segmente erkannt, aber eine leere Datei %2 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %2 a file&apos;s name</extracomment>
        <translation>%1 hat eine leere Datei %2 geschrieben</translation>
    </message>
    <message>
        <source>the transcript may be cut short</source>
        <extracomment>Why a full disk matters here</extracomment>
        <translation>das Transkript ist womöglich unvollständig</translation>
    </message>
</context>
<context>
    <name>TranscriptLoop</name>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends (&quot;12:34&quot;)</extracomment>
        <translation>
            <numerusform>Whisper hängt womöglich in einer Schleife: „%1“ wiederholt sich %n-mal von %2 bis %3. „Stille überspringen“ oder ein anderes Modell oder eine andere Engine hilft vielleicht.</numerusform>
            <numerusform>Whisper hängt womöglich in einer Schleife: „%1“ wiederholt sich %n-mal von %2 bis %3. „Stille überspringen“ oder ein anderes Modell oder eine andere Engine hilft vielleicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats within one line, %2 the line&apos;s time (&quot;03:10&quot;)</extracomment>
        <translation>
            <numerusform>Whisper hängt womöglich in einer Schleife: „%1“ wiederholt sich %n-mal in der Zeile bei %2. „Stille überspringen“ oder ein anderes Modell oder eine andere Engine hilft vielleicht.</numerusform>
            <numerusform>Whisper hängt womöglich in einer Schleife: „%1“ wiederholt sich %n-mal in der Zeile bei %2. „Stille überspringen“ oder ein anderes Modell oder eine andere Engine hilft vielleicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptionStage</name>
    <message>
        <source>The model file %1 is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>Die Modelldatei %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The model file %1 is damaged and cannot be removed</source>
        <translation>Die Modelldatei %1 ist beschädigt und kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>The model file %1 fetched again is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>Die erneut heruntergeladene Modelldatei %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the engine&apos;s name (&quot;whisper.cpp&quot;)</extracomment>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>The audio file %1 is not there any more</source>
        <translation>Die Audiodatei %1 ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>%1 has no model called &quot;%2&quot;</source>
        <extracomment>%1 is the engine&apos;s name, %2 the model asked for</extracomment>
        <translation>%1 hat kein Modell namens „%2“</translation>
    </message>
    <message>
        <source>No voice-activity model beside %1: silence is transcribed too</source>
        <extracomment>%1 is the engine program&apos;s file name</extracomment>
        <translation>Kein Sprachaktivitätsmodell neben %1: Stille wird mittranskribiert</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>The log&apos;s line once the files are written; %1 lists their names, %2 is their folder</extracomment>
        <translation>In %2 gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>UnknownEngineError</name>
    <message>
        <source>Unknown engine &quot;%1&quot;: use one of %2</source>
        <extracomment>%1 is the engine id given; %2 the ids there are, separated by commas</extracomment>
        <translation>Unbekannte Engine „%1“; möglich sind: %2</translation>
    </message>
</context>
<context>
    <name>WaitReason</name>
    <message>
        <source>Waiting for %1</source>
        <extracomment>A job&apos;s line while programs it needs are missing; %1 is their names (&quot;whisper and ffmpeg&quot;).</extracomment>
        <translation>Wartet auf %1</translation>
    </message>
    <message>
        <source>Waiting for %1 — install it from Tools</source>
        <extracomment>%1 is the missing program&apos;s name (&quot;whisper&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Wartet auf %1 – über „Werkzeuge“ installieren</translation>
    </message>
    <message>
        <source>Waiting for %1 — install them from Tools</source>
        <extracomment>%1 is the missing programs&apos; names (&quot;whisper and ffmpeg&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Wartet auf %1 – über „Werkzeuge“ installieren</translation>
    </message>
</context>
<context>
    <name>WhisperCppEngine</name>
    <message>
        <source>whisper.cpp — fastest on CPU</source>
        <extracomment>The engine picker&apos;s entry; &quot;whisper.cpp&quot; is a program&apos;s name</extracomment>
        <translation>whisper.cpp – am schnellsten auf der CPU</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>%1 (the engine setting).</source>
        <extracomment>%1 says which engine id is unknown and which ones there are.</extracomment>
        <translation>%1 (die Einstellung der Engine).</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: use %2 (the Also save setting), or --format.</source>
        <extracomment>%1 is the stored format id, %2 the formats&apos; ids; &quot;Also save&quot; is the setting&apos;s name in the window.</extracomment>
        <translation>Unbekanntes Format „%1“: Verwenden Sie %2 (die Einstellung „Auch speichern“) oder --format.</translation>
    </message>
</context>
</TS>
