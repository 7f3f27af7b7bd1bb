<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the speech in video and audio into text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine in use</source>
        <extracomment>A heading: the speech-to-text engine the window uses now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools found</source>
        <extracomment>A heading over the list of outside programs and where each was found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is Quorvel&apos;s version number, such as 0.1.0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”, an engine Quorvel does not know</source>
        <extracomment>%1 is the engine&apos;s id as the settings hold it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 not found</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper; %2 its program, such as whisper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (version not known)</source>
        <extracomment>%1 is the engine&apos;s program, such as whisper-cli, whose version cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3, the one that comes with Quorvel</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a program, such as ffmpeg; %2 where it was found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not found</source>
        <extracomment>%1 is a program, such as ffmpeg.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Jobs and details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job list width</source>
        <extracomment>The handle between the job list and the detail, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The link field&apos;s icon, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a video link (YouTube, Vimeo, X, …)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe</source>
        <extracomment>The button that adds the link in the field as a job.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <extracomment>The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <extracomment>The speech model the engine uses (tiny, base, small, …).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The language spoken in the files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <extracomment>How long the lines of the SRT and VTT subtitles are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ranslate to English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to:</source>
        <extracomment>Before the folder the files are written to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Chooses another output folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the output folder in the file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also save:</source>
        <extracomment>Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also save %1</source>
        <extracomment>A check box as a screen reader names it; %1 is a file format (&quot;JSON&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <extracomment>The picture over &quot;Drop a file or paste a link to start&quot;, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a file or paste a link to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out the stretches without speech, where an engine may otherwise repeat itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot skip silence; %2 can</source>
        <extracomment>%1 is the chosen engine&apos;s name, %2 the names of those that can (&quot;whisper.cpp and faster-whisper&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>Under &quot;Drop a file or paste a link to start&quot;: %1 is the files a job writes (&quot;MP3 · TXT · SRT&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A model picker entry&apos;s note and download size: &quot;fastest, 75 MB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A model picker entry: %1 is the model&apos;s name (&quot;base&quot;), %2 about it (&quot;fastest, 75 MB&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Folder to Transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Where to Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <comment>notification</comment>
        <extracomment>A desktop notification&apos;s button: selects the job and brings the window forward.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopStatus</name>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title while a job runs: %1 is the job&apos;s title, %2 the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2 – %3</source>
        <extracomment>The window&apos;s title while a job runs: %1 is its progress (such as 45%), %2 the job&apos;s title, %3 the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media files</source>
        <extracomment>The drop box&apos;s picture, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop video or audio files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They&apos;re converted to MP3, then transcribed with %1.</source>
        <extracomment>%1 is the speech engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <extracomment>A file dialog&apos;s filter; %1 and %2 are the patterns of the video and the audio files. The dialog reads the patterns from the parentheses at the end: keep them there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp4 *.mkv …&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp3 *.wav …&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder chosen in the dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The find bar&apos;s field, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button that closes the find bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The current match and how many there are: &quot;3 of 12&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How many matches there are, before one is the current match.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each becomes a job in the queue.</source>
        <extracomment>Each of the folder&apos;s files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the folder&apos;s files as jobs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>%1 and %2 could not be read in “%3”</source>
        <extracomment>%1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the folder&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>The distribution&apos;s yt-dlp often lags behind the video sites, so it may fail on them. For the newest yt-dlp, in your own folder instead:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or with Homebrew:</source>
        <extracomment>Leads to a command that installs the missing tools with Homebrew instead.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no package Quorvel knows of here; install it with your system&apos;s package manager or from its own site.</source>
        <extracomment>%1 is a program&apos;s name, such as whisper-cli.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallScript</name>
    <message>
        <source>Installing tools for Quorvel…</source>
        <extracomment>Printed in the terminal before the install command runs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished. Return to Quorvel and click &apos;%1&apos;.</source>
        <extracomment>Printed in the terminal once the install command succeeded; %1 is the setup sheet&apos;s button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: the command exited with code %1. Its messages above say why.</source>
        <extracomment>Printed in the terminal when the install command failed; %1 is its exit code.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Stopped.</source>
        <extracomment>The install log&apos;s last line after the user stopped it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The install log&apos;s last line: %1 is why it failed, a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished.</source>
        <extracomment>The install log&apos;s last line after every command succeeded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is a program&apos;s name, such as pipx.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the administrator&apos;s password was not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this user may not install as the administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exited with code %2.</source>
        <extracomment>%1 is a program&apos;s name, %2 the number it exited with.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>“%1” is not a link or a file</source>
        <extracomment>%1 is the text the user typed or pasted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video or audio files in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobDetail</name>
    <message>
        <source>Transcript</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s transcript.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s log.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>progress</comment>
        <extracomment>In a job&apos;s stage line; %1 is its progress, such as 45%.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tools…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Beside the warning of a loop in the transcript: selects the first repeated line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3</source>
        <extracomment>The button that opens the job&apos;s audio file; the name of the file format.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text</source>
        <extracomment>Puts the whole transcript&apos;s text on the clipboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy SRT</source>
        <extracomment>Puts the SRT subtitles&apos; text on the clipboard; SRT is the file format&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the repeated line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the first repeated line in the transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript or log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A job&apos;s progress; %1 is a whole number from 0 to 100.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing audio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching the speech model (only the first time)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 model…</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 model… (the first run downloads it)</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as faster-whisper, which fetches its model itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong — see the Log tab.</source>
        <extracomment>&quot;Log&quot; is the name of the tab that shows the job&apos;s log.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Language: %1</source>
        <extracomment>In a job&apos;s stage line; %1 is the language the engine detected in the speech.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>summary</comment>
        <extracomment>In a done job&apos;s stage line; %1 says how long its audio was and how fast it went.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>job</comment>
        <extracomment>Cancels the selected job.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Clear Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transcriptions</source>
        <extracomment>The picture over &quot;No transcriptions yet&quot;, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transcriptions yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs</source>
        <extracomment>The job list, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop this job.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run this failed or cancelled job again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take this job off the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <source>%1. %2</source>
        <extracomment>Read aloud for a job&apos;s row: %1 is its stage (&quot;Done&quot;), %2 the warning of a transcript that repeats itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>Read aloud for one of several jobs with the same title: %1 is the title, %2 the job&apos;s place among them, %3 how many there are (&quot;talk.mp4, 2 of 3&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Read aloud for a running job: %1 is its stage (&quot;Transcribing…&quot;), %2 how far it is (&quot;45%&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Auto-detect</source>
        <extracomment>The language picker&apos;s entry that lets the engine detect the spoken language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tools</source>
        <extracomment>The toolbar button that opens the check of the programs Quorvel needs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, as its context menu shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop the selected job.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run the selected failed or cancelled job again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take the selected job off the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All &amp;Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Tools…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Menu item: opens the window for downloading and deleting speech models.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check %1, ffmpeg and yt-dlp</source>
        <extracomment>Tooltip of the Tools button; %1 is the engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check ffmpeg and yt-dlp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fastest</source>
        <extracomment>What the model picker says of the smallest model.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast &amp; accurate</source>
        <extracomment>What the model picker says of the turbo model.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>most accurate</source>
        <extracomment>What the model picker says of the largest model.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelRefetchPrompt</name>
    <message>
        <source>Model File</source>
        <extracomment>The title of the questions about a damaged speech model file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch the model file again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch Again</source>
        <extracomment>Removes the damaged model file and downloads it again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves the model file and the failed jobs as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model file %1 cannot be removed.</source>
        <extracomment>%1 is the model file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message>
        <source>Quorvel downloads whisper.cpp&apos;s models when a job needs one; download them here ahead of time. Files other programs downloaded are used where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used, into its cache; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 downloads its own models into the Hugging Face cache the first time one is used; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as faster-whisper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Downloads the selected model&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the question and leaves everything as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <extracomment>The window&apos;s title: the speech models on disk.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>The speech-to-text engine whose models the window shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column header of the models table: the model&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File or folder</source>
        <extracomment>A column header of the models table: where the model is on disk.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column header of the models table: the model&apos;s size on disk or to download.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A column header of the models table: downloaded, not downloaded, downloading…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download &amp;from:</source>
        <extracomment>Where whisper.cpp&apos;s models are downloaded from: the model repository or a mirror.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model repository (leave blank), or a mirror&apos;s folder address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <extracomment>Chooses another folder for the models.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the models folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>folder</comment>
        <extracomment>Opens the models folder in the file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the models folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <extracomment>Closes the Models window; the access key differs from the engine picker&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown size</source>
        <extracomment>Read by screen readers for a model whose size is not known.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for another download</source>
        <extracomment>A model&apos;s state: another window or quorvel-cli downloads the same file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading (%1)</source>
        <extracomment>A model&apos;s state; %1 is the size received so far, such as 12.5 MB.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading %1% (%2 of %3)</source>
        <extracomment>A model&apos;s state; %1 is the percentage done, %2 the size received, %3 the file&apos;s size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — not enough free space</source>
        <extracomment>%1 is a model&apos;s state, such as &quot;not downloaded&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume Download</source>
        <extracomment>Goes on with a model&apos;s download that was stopped part of the way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: %1 (%2 free)</source>
        <extracomment>%1 is the models folder, %2 the free space on its disk, such as 12.5 GB.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: %1 (free space unknown)</source>
        <extracomment>%1 is the models folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of %1 was stopped; Resume Download goes on from there.</source>
        <extracomment>%1 is the model, such as base.en; &quot;Resume Download&quot; is the name of a button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <extracomment>%1 is the model, such as base.en; %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is downloaded.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being downloaded by another window or quorvel-cli; stop that first.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the model %1 (%2)?</source>
        <extracomment>%1 is the model, such as base.en; %2 its size, such as 142 MB.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is deleted from the disk. A job that needs the model later downloads it again.</source>
        <extracomment>%1 is the model&apos;s file or folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes the model&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Folder for whisper.cpp&apos;s Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the models to the new folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>Moves the model files to the new folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave Them</source>
        <extracomment>Leaves the model files in the old folder and uses the new one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the models to %1…</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The models are in %1.</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be downloaded from: %2.</source>
        <extracomment>%1 is the address typed in &quot;Download from&quot;; %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>%1 and %2</source>
        <comment>two names</comment>
        <extracomment>Two names: &quot;whisper and ffmpeg&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of names</comment>
        <extracomment>Names before the last in a list of three or more: &quot;whisper, ffmpeg&quot; in &quot;whisper, ffmpeg and yt-dlp&quot;; %1 is the names so far, %2 the next one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>end of a list of names</comment>
        <extracomment>The last name of a list of three or more: %1 is the names before it (&quot;whisper, ffmpeg&quot;), %2 the last (&quot;yt-dlp&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Show in Finder</source>
        <extracomment>A button: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>A button: shows the job&apos;s files in the file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show in Finder</source>
        <extracomment>A menu item: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show in Folder</source>
        <extracomment>A menu item: shows the job&apos;s files in the file manager.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>%1 hours and %2 minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>How fast a job went: %1 is how many times faster than the audio plays (&quot;3.9&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1× slower than real time</source>
        <extracomment>How fast a job went: %1 is how many times slower than the audio plays (&quot;2.5&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of audio in %2 · %3</source>
        <extracomment>A done job: %1 is its audio&apos;s length, %2 how long the work took (both M:SS), %3 how fast that was.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>The running job will be cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps Quorvel running.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <source>Remove Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the running job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its transcription will be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Removes the running job from the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps the job running.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the install command to the clipboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Closes the sheet while tools are still missing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel uses these free command-line tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— %1</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— %1, built in</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does. The tool came with Quorvel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No terminal program was found. Copy the command and run it in a terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <extracomment>Looks for the tools again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in a &amp;Terminal</source>
        <extracomment>Runs the install command in a terminal window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing</source>
        <extracomment>The name screen readers give the progress of an installation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Stops the installation that runs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install for Me</source>
        <extracomment>Quorvel runs the install command itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Opens the Models window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use %1 (built in)</source>
        <extracomment>Makes the engine that came with Quorvel the one in use; %1 is its name, such as whisper.cpp.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use the Built-in Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tools installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some tools need to be installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found in %1</source>
        <extracomment>%1 is the list of folders looked in, separated by colons as in PATH.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install. To keep %2, install it:</source>
        <extracomment>%1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copied</source>
        <extracomment>The Copy button after the command was copied to the clipboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither PolicyKit&apos;s pkexec nor a terminal program was found. Copy the command and run it in a terminal as the administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Closes the sheet once every tool is there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel knows no way to install these here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed. Run this in a terminal to install Homebrew and the tools:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this in a terminal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install automatically with Homebrew, or run this in a terminal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install for Me asks for the administrator&apos;s password. Or run this in a terminal:</source>
        <extracomment>&quot;Install for Me&quot; is the name of the sheet&apos;s button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install automatically, or run this in a terminal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first use of %1 downloads the chosen model (75 MB – 3 GB).</source>
        <extracomment>%1 is the engine&apos;s program, such as faster-whisper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>As Whisper makes them</source>
        <extracomment>The subtitle-lines choice that keeps the engine&apos;s own line lengths.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>Subtitle lines of at most 42 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very short</source>
        <extracomment>Subtitle lines of at most 32 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Press Return to close. </source>
        <extracomment>Printed in the terminal after the install script; the window closes on Return.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextPane</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Speech-to-text (faster-whisper)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech-to-text (whisper.cpp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech-to-text (OpenAI Whisper)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts video to MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads audio from video links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitReason</name>
    <message>
        <source>Waiting for %1</source>
        <extracomment>A job&apos;s line while programs it needs are missing; %1 is their names (&quot;whisper and ffmpeg&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 — install it from Tools</source>
        <extracomment>%1 is the missing program&apos;s name (&quot;whisper&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 — install them from Tools</source>
        <extracomment>%1 is the missing programs&apos; names (&quot;whisper and ffmpeg&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
