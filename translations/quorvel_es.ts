<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation>Acerca de Quorvel</translation>
    </message>
    <message>
        <source>Turns the speech in video and audio into text.</source>
        <translation>Convierte en texto la voz de vídeos y audios.</translation>
    </message>
    <message>
        <source>Engine in use</source>
        <extracomment>A heading: the speech-to-text engine the window uses now.</extracomment>
        <translation>Motor en uso</translation>
    </message>
    <message>
        <source>&amp;Tools found</source>
        <extracomment>A heading over the list of outside programs and where each was found.</extracomment>
        <translation>&amp;Herramientas encontradas</translation>
    </message>
    <message>
        <source>Tools found</source>
        <translation>Herramientas encontradas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is Quorvel&apos;s version number, such as 0.1.0.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre con licencia MIT.</translation>
    </message>
    <message>
        <source>“%1”, an engine Quorvel does not know</source>
        <extracomment>%1 is the engine&apos;s id as the settings hold it.</extracomment>
        <translation>«%1», un motor que Quorvel no conoce</translation>
    </message>
    <message>
        <source>%1: %2 not found</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper; %2 its program, such as whisper.</extracomment>
        <translation>%1: no se encontró %2</translation>
    </message>
    <message>
        <source>%1 (version not known)</source>
        <extracomment>%1 is the engine&apos;s program, such as whisper-cli, whose version cannot be read.</extracomment>
        <translation>%1 (versión desconocida)</translation>
    </message>
    <message>
        <source>%1: %2, %3, the one that comes with Quorvel</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1: %2, %3, el que incluye Quorvel</translation>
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
        <translation>%1: no encontrado</translation>
    </message>
</context>
<context>
    <name>ByteText</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A size; %1 is a whole number of megabytes</extracomment>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>CanberraSound</name>
    <message>
        <source>Transcription finished</source>
        <translation>Transcripción terminada</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>unknown engine &quot;%1&quot; in the settings.</source>
        <extracomment>%1 is the engine id stored in the settings.</extracomment>
        <translation>motor desconocido «%1» en la configuración.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used; quorvel-cli downloads whisper.cpp&apos;s (--engine whisper-cpp).</source>
        <extracomment>%1 is an engine&apos;s name; the option stays as it is.</extracomment>
        <translation>%1 descarga sus propios modelos la primera vez que se usa cada uno; quorvel-cli descarga los de whisper.cpp (--engine whisper-cpp).</translation>
    </message>
    <message>
        <source>the model %1 is already on disk.</source>
        <extracomment>%1 is a model&apos;s id, such as &quot;tiny&quot;.</extracomment>
        <translation>el modelo %1 ya está en el disco.</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB</source>
        <extracomment>A model&apos;s download while its size is unknown: %1 is the file&apos;s name, %2 the megabytes so far.</extracomment>
        <translation>Descargando %1: %2 MB</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB of %3 MB (%4%)</source>
        <extracomment>A model&apos;s download: %1 is the file&apos;s name, %2 and %3 the megabytes so far and in all, %4 the percentage.</extracomment>
        <translation>Descargando %1: %2 MB de %3 MB (%4&#xa0;%)</translation>
    </message>
    <message>
        <source>the download was stopped; the next one resumes it.</source>
        <translation>la descarga se detuvo; la próxima la reanudará.</translation>
    </message>
    <message>
        <source>%1 has no model %2.</source>
        <extracomment>%1 is an engine&apos;s name, %2 a model&apos;s id.</extracomment>
        <translation>%1 no tiene el modelo %2.</translation>
    </message>
    <message>
        <source>the model %1 of %2 is not on disk.</source>
        <extracomment>%1 is a model&apos;s id, %2 an engine&apos;s name.</extracomment>
        <translation>el modelo %1 de %2 no está en el disco.</translation>
    </message>
    <message>
        <source>the model %1 is another program&apos;s file, used where it is; delete it there: %2</source>
        <extracomment>%1 is a model&apos;s id, %2 the file&apos;s path.</extracomment>
        <translation>el modelo %1 es un archivo de otro programa y se usa donde está; elimínelo allí: %2</translation>
    </message>
    <message>
        <source>the model %1 is being downloaded; stop that download first.</source>
        <extracomment>%1 is a model&apos;s id.</extracomment>
        <translation>el modelo %1 se está descargando; detenga antes esa descarga.</translation>
    </message>
    <message>
        <source>Deleted %1 (%2)</source>
        <extracomment>%1 is the deleted file&apos;s or folder&apos;s path, %2 its size (&quot;466 MB&quot;).</extracomment>
        <translation>Eliminado: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Pruebe «%2».</translation>
    </message>
    <message>
        <source>unknown engine &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the engines&apos; ids (they stay as they are).</extracomment>
        <translation>motor desconocido «%1»; use uno de estos: %2.</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the models&apos; ids (they stay as they are).</extracomment>
        <translation>modelo desconocido «%1»; use uno de estos: %2.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; use auto or a code such as en, de or ja.</source>
        <extracomment>%1 is what the user gave; &quot;auto&quot;, &quot;en&quot;, &quot;de&quot; and &quot;ja&quot; are values of the option and stay as they are.</extracomment>
        <translation>idioma desconocido «%1»; use auto o un código como en, de o ja.</translation>
    </message>
    <message>
        <source>unknown subtitle lines &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the choices&apos; ids (they stay as they are).</extracomment>
        <translation>valor de líneas de subtítulos desconocido «%1»; use uno de estos: %2.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; use one or more of %2.</source>
        <extracomment>%1 is what the user gave, %2 the formats&apos; ids (they stay as they are).</extracomment>
        <translation>formato desconocido «%1»; use uno o varios de estos: %2.</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; --vad works with --engine whisper-cpp or --engine faster-whisper.</source>
        <extracomment>%1 is an engine&apos;s name; the options stay as they are.</extracomment>
        <translation>%1 no puede omitir el silencio; --vad funciona con --engine whisper-cpp o --engine faster-whisper.</translation>
    </message>
    <message>
        <source>no output folder is given: --output is empty.</source>
        <translation>el nombre de la carpeta de salida está vacío.</translation>
    </message>
    <message>
        <source>unknown user &quot;%1&quot; in the output folder &quot;%2&quot;.</source>
        <extracomment>%1 is the user name after &quot;~&quot;, %2 the folder as given.</extracomment>
        <translation>usuario desconocido «%1» en la carpeta de salida «%2».</translation>
    </message>
    <message>
        <source>--models, --download-model and --delete-model go one at a time.</source>
        <extracomment>The options stay as they are.</extracomment>
        <translation>--models, --download-model y --delete-model se usan de uno en uno.</translation>
    </message>
    <message>
        <source>a model option takes no file or link.</source>
        <translation>una opción de modelos no admite archivos ni enlaces.</translation>
    </message>
    <message>
        <source>--%1 is for jobs, not for a model option.</source>
        <extracomment>%1 is an option&apos;s name, such as &quot;language&quot;.</extracomment>
        <translation>--%1 es para tareas, no para una opción de modelos.</translation>
    </message>
    <message>
        <source>no file or link given. Try &apos;%1&apos;.</source>
        <extracomment>%1 is the command that shows the help.</extracomment>
        <translation>no se indicó ningún archivo ni enlace. Pruebe «%1».</translation>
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
        <translation>idioma: %1</translation>
    </message>
</context>
<context>
    <name>CliRunner</name>
    <message numerus="yes">
        <source>Missing tools: %1.</source>
        <extracomment>%1 lists the programs&apos; names: &quot;ffmpeg and yt-dlp&quot;; the count is how many there are.</extracomment>
        <translation>
            <numerusform>Falta una herramienta: %1.</numerusform>
            <numerusform>Faltan herramientas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install: run again with --engine %2.</source>
        <extracomment>%1 is the engine&apos;s name, %2 its id for the option, which stays as it is.</extracomment>
        <translation>%1 viene con Quorvel y no hay que instalar nada: vuelva a ejecutar con --engine %2.</translation>
    </message>
    <message numerus="yes">
        <source>Or install them with:</source>
        <extracomment>Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.</extracomment>
        <translation>
            <numerusform>O instale lo que falta con:</numerusform>
            <numerusform>O instale lo que falta con:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install them with:</source>
        <extracomment>Leads to the install command, on the next line.</extracomment>
        <translation>
            <numerusform>Instale lo que falta con:</numerusform>
            <numerusform>Instale lo que falta con:</numerusform>
        </translation>
    </message>
    <message>
        <source>Looked in the login shell&apos;s PATH, then this program&apos;s PATH, then the usual install folders:</source>
        <translation>Se buscó en el PATH del shell de inicio de sesión, luego en el PATH de este programa y luego en las carpetas de instalación habituales:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Pruebe «%2».</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Jobs and details</source>
        <translation>Tareas y detalles</translation>
    </message>
    <message>
        <source>Job list width</source>
        <extracomment>The handle between the job list and the detail, as a screen reader names it.</extracomment>
        <translation>Ancho de la lista de tareas</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The link field&apos;s icon, as a screen reader names it.</extracomment>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Paste a video link (YouTube, Vimeo, X, …)</source>
        <translation>Pegue un enlace de vídeo (YouTube, Vimeo, X, …)</translation>
    </message>
    <message>
        <source>Video link</source>
        <translation>Enlace de vídeo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <extracomment>The button that adds the link in the field as a job.</extracomment>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <extracomment>The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).</extracomment>
        <translation>Mot&amp;or</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestionar modelos…</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <extracomment>The speech model the engine uses (tiny, base, small, …).</extracomment>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The language spoken in the files.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <extracomment>How long the lines of the SRT and VTT subtitles are.</extracomment>
        <translation>&amp;Subtítulos</translation>
    </message>
    <message>
        <source>Subtitle lines</source>
        <translation>Líneas de los subtítulos</translation>
    </message>
    <message>
        <source>T&amp;ranslate to English</source>
        <translation>T&amp;raducir al inglés</translation>
    </message>
    <message>
        <source>Translate to English</source>
        <translation>Traducir al inglés</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>Omitir si&amp;lencio</translation>
    </message>
    <message>
        <source>Skip silence</source>
        <translation>Omitir silencio</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Save to:</source>
        <extracomment>Before the folder the files are written to.</extracomment>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Chooses another output folder.</extracomment>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the output folder in the file manager.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Also save:</source>
        <extracomment>Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).</extracomment>
        <translation>Guardar también:</translation>
    </message>
    <message>
        <source>Also save %1</source>
        <extracomment>A check box as a screen reader names it; %1 is a file format (&quot;JSON&quot;).</extracomment>
        <translation>Guardar también %1</translation>
    </message>
    <message>
        <source>Waveform</source>
        <extracomment>The picture over &quot;Drop a file or paste a link to start&quot;, as a screen reader names it.</extracomment>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Drop a file or paste a link to start</source>
        <translation>Suelte un archivo o pegue un enlace para empezar</translation>
    </message>
    <message>
        <source>Leave out the stretches without speech, where an engine may otherwise repeat itself</source>
        <translation>Omite los tramos sin voz, en los que, si no, el motor podría repetirse</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; %2 can</source>
        <extracomment>%1 is the chosen engine&apos;s name, %2 the names of those that can (&quot;whisper.cpp and faster-whisper&quot;).</extracomment>
        <translation>%1 no puede omitir el silencio; %2 sí</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>Under &quot;Drop a file or paste a link to start&quot;: %1 is the files a job writes (&quot;MP3 · TXT · SRT&quot;).</extracomment>
        <translation>Salida: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A model picker entry&apos;s note and download size: &quot;fastest, 75 MB&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A model picker entry: %1 is the model&apos;s name (&quot;base&quot;), %2 about it (&quot;fastest, 75 MB&quot;).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Choose a Folder to Transcribe</source>
        <translation>Elegir una carpeta para transcribir</translation>
    </message>
    <message>
        <source>Choose Where to Save</source>
        <translation>Elegir dónde guardar</translation>
    </message>
</context>
<context>
    <name>ConversionStage</name>
    <message>
        <source>The name of %1 cannot be read: it is not valid UTF-8</source>
        <translation>No se puede leer el nombre de %1: no es UTF-8 válido</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a media file</source>
        <translation>%1 es una tubería con nombre, no un archivo multimedia</translation>
    </message>
    <message>
        <source>%1 is a device, not a media file</source>
        <translation>%1 es un dispositivo, no un archivo multimedia</translation>
    </message>
    <message>
        <source>%1 is a socket, not a media file</source>
        <translation>%1 es un socket, no un archivo multimedia</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of audio; %1 is a number of seconds with one decimal</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>ffmpeg is not installed</source>
        <translation>ffmpeg no está instalado</translation>
    </message>
    <message>
        <source>Not enough space in %1</source>
        <translation>No hay espacio suficiente en %1</translation>
    </message>
    <message>
        <source>The file was still being written</source>
        <translation>El archivo todavía se estaba escribiendo</translation>
    </message>
    <message>
        <source>ffmpeg failed (exit code %1). Does the file contain audio?</source>
        <translation>ffmpeg falló (código de salida %1). ¿Contiene audio el archivo?</translation>
    </message>
    <message>
        <source>ffmpeg left an empty MP3 in %1</source>
        <translation>ffmpeg dejó un MP3 vacío en %1</translation>
    </message>
    <message>
        <source>The MP3 in %1 holds only %2 of the %3 of audio: it was cut short</source>
        <extracomment>%1 is a folder, %2 the MP3&apos;s length and %3 the length that was converted (&quot;12.0 s&quot;)</extracomment>
        <translation>El MP3 de %1 solo contiene %2 de los %3 de audio: quedó cortado</translation>
    </message>
    <message>
        <source>Could not name the MP3 %1: %2</source>
        <translation>No se pudo dar al MP3 el nombre %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <comment>notification</comment>
        <extracomment>A desktop notification&apos;s button: selects the job and brings the window forward.</extracomment>
        <translation>Abrir</translation>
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
        <translation>Terminado: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation>Falló: %1</translation>
    </message>
</context>
<context>
    <name>DownloadStage</name>
    <message>
        <source>Could not move the download into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo mover la descarga a %1: %2</translation>
    </message>
    <message>
        <source>yt-dlp is not installed</source>
        <translation>yt-dlp no está instalado</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>yt-dlp falló (código de salida %1)</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose Files…</source>
        <translation>Elegir archivos…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Media files</source>
        <extracomment>The drop box&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Archivos multimedia</translation>
    </message>
    <message>
        <source>Drop video or audio files here</source>
        <translation>Suelte aquí archivos de vídeo o audio</translation>
    </message>
    <message>
        <source>They&apos;re converted to MP3, then transcribed with %1.</source>
        <extracomment>%1 is the speech engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Se convierten a MP3 y después se transcriben con %1.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <extracomment>A file dialog&apos;s filter; %1 and %2 are the patterns of the video and the audio files. The dialog reads the patterns from the parentheses at the end: keep them there.</extracomment>
        <translation>Archivos de vídeo y audio (%1 %2)</translation>
    </message>
    <message>
        <source>Video files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp4 *.mkv …&quot;).</extracomment>
        <translation>Archivos de vídeo (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp3 *.wav …&quot;).</extracomment>
        <translation>Archivos de audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder chosen in the dialog.</extracomment>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>Could not create the folder &quot;%1&quot;: %2</source>
        <translation>No se pudo crear la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in text</source>
        <translation>Buscar en el texto</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The find bar&apos;s field, as a screen reader names it.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayúsculas+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button that closes the find bar.</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Cerrar la barra de búsqueda (Escape)</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Cerrar la búsqueda</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The current match and how many there are: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How many matches there are, before one is the current match.</extracomment>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Each becomes a job in the queue.</source>
        <extracomment>Each of the folder&apos;s files.</extracomment>
        <translation>Cada archivo se convierte en una tarea de la cola.</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the folder&apos;s files as jobs.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>¿Añadir %Ln archivo de «%1»?</numerusform>
            <numerusform>¿Añadir %Ln archivos de «%1»?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>%1 and %2 could not be read in “%3”</source>
        <extracomment>%1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the folder&apos;s name.</extracomment>
        <translation>No se pudieron leer %1 y %2 en «%3»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln carpeta</numerusform>
            <numerusform>%Ln carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>No se pudo leer %Ln archivo en «%1»</numerusform>
            <numerusform>No se pudieron leer %Ln archivos en «%1»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>No se pudo leer %Ln carpeta en «%1»</numerusform>
            <numerusform>No se pudieron leer %Ln carpetas en «%1»</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Quorvel needs a graphical session; quorvel-cli works without one</source>
        <translation>Quorvel necesita una sesión gráfica; quorvel-cli funciona sin ella</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>The distribution&apos;s yt-dlp often lags behind the video sites, so it may fail on them. For the newest yt-dlp, in your own folder instead:</source>
        <translation>El yt-dlp de la distribución suele ir por detrás de los sitios de vídeo, por lo que puede fallar con ellos. Para tener el yt-dlp más reciente, instálelo en su carpeta personal:</translation>
    </message>
    <message>
        <source>Or with Homebrew:</source>
        <extracomment>Leads to a command that installs the missing tools with Homebrew instead.</extracomment>
        <translation>O con Homebrew:</translation>
    </message>
    <message>
        <source>%1 has no package Quorvel knows of here; install it with your system&apos;s package manager or from its own site.</source>
        <extracomment>%1 is a program&apos;s name, such as whisper-cli.</extracomment>
        <translation>Quorvel no conoce ningún paquete de %1 para este sistema; instálelo con el gestor de paquetes del sistema o desde su sitio web.</translation>
    </message>
</context>
<context>
    <name>InstallScript</name>
    <message>
        <source>Installing tools for Quorvel…</source>
        <extracomment>Printed in the terminal before the install command runs.</extracomment>
        <translation>Instalando herramientas para Quorvel…</translation>
    </message>
    <message>
        <source>Finished. Return to Quorvel and click &apos;%1&apos;.</source>
        <extracomment>Printed in the terminal once the install command succeeded; %1 is the setup sheet&apos;s button.</extracomment>
        <translation>Terminado. Vuelva a Quorvel y pulse «%1».</translation>
    </message>
    <message>
        <source>Failed: the command exited with code %1. Its messages above say why.</source>
        <extracomment>Printed in the terminal when the install command failed; %1 is its exit code.</extracomment>
        <translation>Error: el comando terminó con el código %1. Sus mensajes anteriores indican el motivo.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Stopped.</source>
        <extracomment>The install log&apos;s last line after the user stopped it.</extracomment>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The install log&apos;s last line: %1 is why it failed, a sentence of its own.</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Finished.</source>
        <extracomment>The install log&apos;s last line after every command succeeded.</extracomment>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is a program&apos;s name, such as pipx.</extracomment>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>the administrator&apos;s password was not given.</source>
        <translation>no se proporcionó la contraseña del administrador.</translation>
    </message>
    <message>
        <source>this user may not install as the administrator.</source>
        <translation>este usuario no tiene permiso para instalar como administrador.</translation>
    </message>
    <message>
        <source>%1 exited with code %2.</source>
        <extracomment>%1 is a program&apos;s name, %2 the number it exited with.</extracomment>
        <translation>%1 terminó con el código %2.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>“%1” is not a link or a file</source>
        <extracomment>%1 is the text the user typed or pasted.</extracomment>
        <translation>«%1» no es un enlace ni un archivo</translation>
    </message>
    <message>
        <source>No video or audio files in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>No hay archivos de vídeo ni de audio en «%1»</translation>
    </message>
</context>
<context>
    <name>JobDetail</name>
    <message>
        <source>Transcript</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s transcript.</extracomment>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s log.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>progress</comment>
        <extracomment>In a job&apos;s stage line; %1 is its progress, such as 45%.</extracomment>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Open Tools…</source>
        <translation>Abrir herramientas…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Beside the warning of a loop in the transcript: selects the first repeated line.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Open Tools</source>
        <translation>Abrir herramientas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>MP3</source>
        <extracomment>The button that opens the job&apos;s audio file; the name of the file format.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <extracomment>Puts the whole transcript&apos;s text on the clipboard.</extracomment>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy SRT</source>
        <extracomment>Puts the SRT subtitles&apos; text on the clipboard; SRT is the file format&apos;s name.</extracomment>
        <translation>Copiar SRT</translation>
    </message>
    <message>
        <source>Show the repeated line</source>
        <translation>Mostrar la línea repetida</translation>
    </message>
    <message>
        <source>Select the first repeated line in the transcript</source>
        <translation>Seleccionar la primera línea repetida de la transcripción</translation>
    </message>
    <message>
        <source>Transcript or log</source>
        <translation>Transcripción o registro</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A job&apos;s progress; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Waiting in queue…</source>
        <translation>En espera en la cola…</translation>
    </message>
    <message>
        <source>Preparing audio…</source>
        <translation>Preparando el audio…</translation>
    </message>
    <message>
        <source>Fetching the speech model (only the first time)…</source>
        <translation>Descargando el modelo de voz (solo la primera vez)…</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Cargando el modelo…</translation>
    </message>
    <message>
        <source>Loading %1 model…</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Cargando el modelo de %1…</translation>
    </message>
    <message>
        <source>Loading %1 model… (the first run downloads it)</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as faster-whisper, which fetches its model itself.</extracomment>
        <translation>Cargando el modelo de %1… (se descarga la primera vez)</translation>
    </message>
    <message>
        <source>Something went wrong — see the Log tab.</source>
        <extracomment>&quot;Log&quot; is the name of the tab that shows the job&apos;s log.</extracomment>
        <translation>Algo ha fallado — consulte la pestaña Registro.</translation>
    </message>
    <message>
        <source>· Language: %1</source>
        <extracomment>In a job&apos;s stage line; %1 is the language the engine detected in the speech.</extracomment>
        <translation>· Idioma: %1</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Clear Finished</source>
        <translation>Limpiar terminadas</translation>
    </message>
    <message>
        <source>No transcriptions</source>
        <extracomment>The picture over &quot;No transcriptions yet&quot;, as a screen reader names it.</extracomment>
        <translation>Sin transcripciones</translation>
    </message>
    <message>
        <source>No transcriptions yet</source>
        <translation>Aún no hay transcripciones</translation>
    </message>
    <message>
        <source>Jobs</source>
        <extracomment>The job list, as a screen reader names it.</extracomment>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop this job.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run this failed or cancelled job again.</extracomment>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>&amp;Abrir transcripción</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take this job off the list.</extracomment>
        <translation>&amp;Quitar</translation>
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
        <translation>%1, %2 de %3</translation>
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
        <translation>no existe el usuario «%1»</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <extracomment>The log&apos;s line for a job that failed; %1 is why</extracomment>
        <translation>ERROR: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Auto-detect</source>
        <extracomment>The language picker&apos;s entry that lets the engine detect the spoken language.</extracomment>
        <translation>Detectar idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tools</source>
        <extracomment>The toolbar button that opens the check of the programs Quorvel needs.</extracomment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, as its context menu shows it.</extracomment>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation>&amp;Añadir archivos…</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Añadir &amp;enlace</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Abrir la &amp;carpeta de salida</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>&amp;Copiar texto</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Jobs</source>
        <translation>&amp;Tareas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop the selected job.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run the selected failed or cancelled job again.</extracomment>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take the selected job off the list.</extracomment>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>C&amp;lear Finished</source>
        <translation>&amp;Limpiar terminadas</translation>
    </message>
    <message>
        <source>Remove All &amp;Waiting</source>
        <translation>Quitar todas las tareas en &amp;espera</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>&amp;Abrir transcripción</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Check Tools…</source>
        <translation>&amp;Comprobar herramientas…</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Menu item: opens the window for downloading and deleting speech models.</extracomment>
        <translation>&amp;Modelos…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>&amp;Acerca de Quorvel</translation>
    </message>
    <message>
        <source>Check %1, ffmpeg and yt-dlp</source>
        <extracomment>Tooltip of the Tools button; %1 is the engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Comprobar %1, ffmpeg y yt-dlp</translation>
    </message>
    <message>
        <source>Check ffmpeg and yt-dlp</source>
        <translation>Comprobar ffmpeg y yt-dlp</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fastest</source>
        <extracomment>What the model picker says of the smallest model.</extracomment>
        <translation>el más rápido</translation>
    </message>
    <message>
        <source>fast &amp; accurate</source>
        <extracomment>What the model picker says of the turbo model.</extracomment>
        <translation>rápido y preciso</translation>
    </message>
    <message>
        <source>most accurate</source>
        <extracomment>What the model picker says of the largest model.</extracomment>
        <translation>el más preciso</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its header, after %n bytes</source>
        <extracomment>%n is the file&apos;s size</extracomment>
        <translation>
            <numerusform>termina dentro de su cabecera, tras %n byte</numerusform>
            <numerusform>termina dentro de su cabecera, tras %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a whisper.cpp model file</source>
        <translation>no es un archivo de modelo de whisper.cpp</translation>
    </message>
    <message>
        <source>its header names %1 and %2 layers</source>
        <extracomment>%1 and %2 are the numbers of the model&apos;s audio and text layers</extracomment>
        <translation>su cabecera indica %1 y %2 capas</translation>
    </message>
    <message>
        <source>it ends inside its vocabulary</source>
        <translation>termina dentro de su vocabulario</translation>
    </message>
    <message>
        <source>its filter bank has %1 × %2 values</source>
        <extracomment>%1 × %2 are the filter bank&apos;s dimensions as numbers</extracomment>
        <translation>su banco de filtros tiene %1 × %2 valores</translation>
    </message>
    <message>
        <source>it holds %1 of its %2 tensors</source>
        <extracomment>%1 is how many of the model&apos;s tensors the file holds, %2 how many it has</extracomment>
        <translation>contiene %1 de sus %2 tensores</translation>
    </message>
    <message>
        <source>tensor %1 has a shape no model has</source>
        <extracomment>%1 is the number of a tensor in the file, from 1</extracomment>
        <translation>el tensor %1 tiene una forma que ningún modelo tiene</translation>
    </message>
    <message>
        <source>its checksum is not the one it was fetched with</source>
        <translation>su suma de comprobación no es la que tenía al descargarse</translation>
    </message>
    <message>
        <source>The model file %1 is incomplete (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is incomplete</extracomment>
        <translation>El archivo del modelo %1 está incompleto (%2); Quorvel lo volverá a descargar</translation>
    </message>
    <message>
        <source>The model file %1 is damaged (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is damaged</extracomment>
        <translation>El archivo del modelo %1 está dañado (%2); Quorvel lo volverá a descargar</translation>
    </message>
</context>
<context>
    <name>ModelEntryText</name>
    <message>
        <source>on disk</source>
        <extracomment>A model&apos;s state: its files are on this computer</extracomment>
        <translation>en el disco</translation>
    </message>
    <message>
        <source>partly downloaded (%1%)</source>
        <extracomment>A model&apos;s state; %1 is how far its download got, in percent</extracomment>
        <translation>descargado en parte (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>partly downloaded</source>
        <extracomment>A model&apos;s state: its download stopped part way</extracomment>
        <translation>descargado en parte</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <extracomment>A model&apos;s state</extracomment>
        <translation>no descargado</translation>
    </message>
    <message>
        <source>on disk from another program</source>
        <extracomment>A model&apos;s state: another program fetched it, and Quorvel uses it where it is</extracomment>
        <translation>en el disco, de otro programa</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>A model&apos;s state: its checksum is being worked out</extracomment>
        <translation>comprobando</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size; %1 is a whole number of kilobytes</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size; %1 is a number of gigabytes with one decimal</extracomment>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ModelFetch</name>
    <message>
        <source>Not enough free space for the model %1: it needs %2 more, %3 free in %4</source>
        <extracomment>%1 is the model&apos;s file name, %2 and %3 sizes (&quot;120 MB&quot;), %4 a folder</extracomment>
        <translation>No hay suficiente espacio libre para el modelo %1: necesita %2 más y hay %3 libres en %4</translation>
    </message>
    <message>
        <source>Could not read the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo leer el archivo del modelo %1: %2</translation>
    </message>
    <message>
        <source>The download stalled: nothing arrived for %1 s; the next try resumes it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>La descarga se atascó: no llegó nada durante %1 s; el próximo intento la reanudará</translation>
    </message>
    <message>
        <source>The model server sent more than the %1 the model %2 can have</source>
        <extracomment>%1 is a size (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>El servidor de modelos envió más de los %1 que puede ocupar el modelo %2</translation>
    </message>
    <message>
        <source>Could not put the model file in place at %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo colocar el archivo del modelo en %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1 for the model %2 (the disk at %3 is full)</source>
        <extracomment>%1 is a folder, %2 the model&apos;s file name, %3 where the disk is mounted</extracomment>
        <translation>No hay espacio suficiente en %1 para el modelo %2 (el disco de %3 está lleno)</translation>
    </message>
    <message>
        <source>Could not write the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo escribir el archivo del modelo %1: %2</translation>
    </message>
    <message>
        <source>The model server sent %1 compressed (%2); Quorvel takes model files only as they are</source>
        <extracomment>%1 is the model&apos;s file name, %2 the compression the server named (&quot;gzip&quot;)</extracomment>
        <translation>El servidor de modelos envió %1 comprimido (%2); Quorvel solo acepta archivos de modelo sin comprimir</translation>
    </message>
    <message>
        <source>The model server sent another part of %1 than the one asked for (%2)</source>
        <extracomment>%1 is the model&apos;s file name, %2 the range the server sent, as it wrote it</extracomment>
        <translation>El servidor de modelos envió una parte de %1 distinta de la solicitada (%2)</translation>
    </message>
    <message>
        <source>The model server states %1 for the model %2, which is at most %3</source>
        <extracomment>%1 and %3 are sizes (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>El servidor de modelos indica %1 para el modelo %2, que ocupa como máximo %3</translation>
    </message>
    <message>
        <source>The server cannot resume; fetching the whole file</source>
        <translation>El servidor no puede reanudar la descarga; descargando el archivo completo</translation>
    </message>
    <message>
        <source>The download is slow (%1 KB/s); it goes on</source>
        <extracomment>%1 is a whole number of kilobytes per second</extracomment>
        <translation>La descarga es lenta (%1 KB/s); continúa</translation>
    </message>
    <message>
        <source>Could not download the model %1: the server answered %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the server&apos;s status and its words (&quot;404 Not Found&quot;)</extracomment>
        <translation>No se pudo descargar el modelo %1: el servidor respondió %2</translation>
    </message>
    <message>
        <source>Could not reach the model server: %1</source>
        <extracomment>%1 is the network&apos;s reason</extracomment>
        <translation>No se pudo contactar con el servidor de modelos: %1</translation>
    </message>
    <message>
        <source>The model download was cut off at %1 of %2; the next try resumes it</source>
        <extracomment>%1 is the size fetched, %2 the file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>La descarga del modelo se cortó en %1 de %2; el próximo intento la reanudará</translation>
    </message>
    <message>
        <source>The model download was cut off at %1; the next try resumes it</source>
        <extracomment>%1 is the size fetched (&quot;12 MB&quot;)</extracomment>
        <translation>La descarga del modelo se cortó en %1; el próximo intento la reanudará</translation>
    </message>
    <message>
        <source>Could not download the model %1: %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the network&apos;s reason</extracomment>
        <translation>No se pudo descargar el modelo %1: %2</translation>
    </message>
    <message>
        <source>Could not lock the model file %1 in %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 a folder</extracomment>
        <translation>No se pudo bloquear el archivo del modelo %1 en %2</translation>
    </message>
    <message>
        <source>Waiting for another download of %1</source>
        <extracomment>%1 is the model&apos;s file name</extracomment>
        <translation>Esperando a otra descarga de %1</translation>
    </message>
    <message>
        <source>Using the model file of another program: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Usando el archivo de modelo de otro programa: %1</translation>
    </message>
    <message>
        <source>Another download fetched %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Otra descarga obtuvo %1</translation>
    </message>
    <message>
        <source>Resuming at %1</source>
        <extracomment>%1 is the size already fetched (&quot;12 MB&quot;)</extracomment>
        <translation>Reanudando desde %1</translation>
    </message>
    <message>
        <source>Fetching %1</source>
        <extracomment>%1 is the address fetched</extracomment>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>The server sent the wrong part of the file; starting over</source>
        <translation>El servidor envió una parte equivocada del archivo; empezando de nuevo</translation>
    </message>
    <message>
        <source>The downloaded model is damaged (checksum mismatch)</source>
        <translation>El modelo descargado está dañado (la suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>ModelFolderMove</name>
    <message>
        <source>Could not move %1 to %2: %3</source>
        <extracomment>%1 is a model file, %2 the folder it was to go to, %3 the system&apos;s reason</extracomment>
        <translation>No se pudo mover %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>ModelInventory</name>
    <message>
        <source>Could not delete %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
</context>
<context>
    <name>ModelRefetchPrompt</name>
    <message>
        <source>Model File</source>
        <extracomment>The title of the questions about a damaged speech model file.</extracomment>
        <translation>Archivo del modelo</translation>
    </message>
    <message>
        <source>Fetch the model file again?</source>
        <translation>¿Volver a descargar el archivo del modelo?</translation>
    </message>
    <message>
        <source>Fetch Again</source>
        <extracomment>Removes the damaged model file and downloads it again.</extracomment>
        <translation>Volver a descargar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves the model file and the failed jobs as they are.</extracomment>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>The model file %1 cannot be removed.</source>
        <extracomment>%1 is the model file&apos;s path.</extracomment>
        <translation>No se puede eliminar el archivo del modelo %1.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>it is not an address</source>
        <translation>no es una dirección</translation>
    </message>
    <message>
        <source>it does not start with http:// or https://</source>
        <translation>no empieza por http:// ni por https://</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>no indica ningún servidor</translation>
    </message>
    <message>
        <source>it has a query (&quot;?&quot;), after which no file name can follow</source>
        <translation>tiene una consulta (&quot;?&quot;), tras la cual no puede ir ningún nombre de archivo</translation>
    </message>
    <message>
        <source>it has a fragment (&quot;#&quot;), after which no file name can follow</source>
        <translation>tiene un fragmento (&quot;#&quot;), tras el cual no puede ir ningún nombre de archivo</translation>
    </message>
    <message>
        <source>%1 is not a usable address (&quot;%2&quot;): %3</source>
        <extracomment>%1 names where the address was set, %2 is the address, %3 why it is not usable</extracomment>
        <translation>%1 no es una dirección utilizable («%2»): %3</translation>
    </message>
    <message>
        <source>The &quot;Download from&quot; address</source>
        <extracomment>Where the address was set: the Models window&apos;s &quot;Download from&quot; field</extracomment>
        <translation>La dirección de «Descargar desde»</translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message>
        <source>Quorvel downloads whisper.cpp&apos;s models when a job needs one; download them here ahead of time. Files other programs downloaded are used where they are.</source>
        <translation>Quorvel descarga los modelos de whisper.cpp cuando una tarea necesita uno; aquí puede descargarlos por adelantado. Los archivos que hayan descargado otros programas se usan donde están.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used, into its cache; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper.</extracomment>
        <translation>%1 descarga sus propios modelos en su caché la primera vez que se usa cada uno; aquí Quorvel los muestra y permite eliminarlos.</translation>
    </message>
    <message>
        <source>%1 downloads its own models into the Hugging Face cache the first time one is used; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as faster-whisper.</extracomment>
        <translation>%1 descarga sus propios modelos en la caché de Hugging Face la primera vez que se usa cada uno; aquí Quorvel los muestra y permite eliminarlos.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Downloads the selected model&apos;s file.</extracomment>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the question and leaves everything as it is.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Models</source>
        <extracomment>The window&apos;s title: the speech models on disk.</extracomment>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>The speech-to-text engine whose models the window shows.</extracomment>
        <translation>&amp;Motor:</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column header of the models table: the model&apos;s name.</extracomment>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>File or folder</source>
        <extracomment>A column header of the models table: where the model is on disk.</extracomment>
        <translation>Archivo o carpeta</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column header of the models table: the model&apos;s size on disk or to download.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A column header of the models table: downloaded, not downloaded, downloading…</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Cancelar descarga</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>E&amp;liminar…</translation>
    </message>
    <message>
        <source>Download &amp;from:</source>
        <extracomment>Where whisper.cpp&apos;s models are downloaded from: the model repository or a mirror.</extracomment>
        <translation>Descargar de&amp;sde:</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Descargar desde</translation>
    </message>
    <message>
        <source>The model repository (leave blank), or a mirror&apos;s folder address</source>
        <translation>El repositorio de modelos (déjelo vacío) o la dirección de la carpeta de una réplica</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <extracomment>Chooses another folder for the models.</extracomment>
        <translation>Cam&amp;biar…</translation>
    </message>
    <message>
        <source>Change the models folder</source>
        <translation>Cambiar la carpeta de los modelos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>folder</comment>
        <extracomment>Opens the models folder in the file manager.</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the models folder</source>
        <translation>Abrir la carpeta de los modelos</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <extracomment>Closes the Models window; the access key differs from the engine picker&apos;s.</extracomment>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>unknown size</source>
        <extracomment>Read by screen readers for a model whose size is not known.</extracomment>
        <translation>tamaño desconocido</translation>
    </message>
    <message>
        <source>waiting for another download</source>
        <extracomment>A model&apos;s state: another window or quorvel-cli downloads the same file.</extracomment>
        <translation>esperando a otra descarga</translation>
    </message>
    <message>
        <source>downloading (%1)</source>
        <extracomment>A model&apos;s state; %1 is the size received so far, such as 12.5 MB.</extracomment>
        <translation>descargando (%1)</translation>
    </message>
    <message>
        <source>downloading %1% (%2 of %3)</source>
        <extracomment>A model&apos;s state; %1 is the percentage done, %2 the size received, %3 the file&apos;s size.</extracomment>
        <translation>descargando %1&#xa0;% (%2 de %3)</translation>
    </message>
    <message>
        <source>%1 — not enough free space</source>
        <extracomment>%1 is a model&apos;s state, such as &quot;not downloaded&quot;.</extracomment>
        <translation>%1 — no hay suficiente espacio libre</translation>
    </message>
    <message>
        <source>&amp;Resume Download</source>
        <extracomment>Goes on with a model&apos;s download that was stopped part of the way.</extracomment>
        <translation>&amp;Reanudar descarga</translation>
    </message>
    <message>
        <source>Folder: %1 (%2 free)</source>
        <extracomment>%1 is the models folder, %2 the free space on its disk, such as 12.5 GB.</extracomment>
        <translation>Carpeta: %1 (%2 libres)</translation>
    </message>
    <message>
        <source>Folder: %1 (free space unknown)</source>
        <extracomment>%1 is the models folder.</extracomment>
        <translation>Carpeta: %1 (espacio libre desconocido)</translation>
    </message>
    <message>
        <source>The download of %1 was stopped; Resume Download goes on from there.</source>
        <extracomment>%1 is the model, such as base.en; &quot;Resume Download&quot; is the name of a button.</extracomment>
        <translation>La descarga de %1 se detuvo; «Reanudar descarga» la continúa desde ese punto.</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <extracomment>%1 is the model, such as base.en; %2 the reason.</extracomment>
        <translation>No se pudo descargar %1: %2</translation>
    </message>
    <message>
        <source>%1 is downloaded.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 se ha descargado.</translation>
    </message>
    <message>
        <source>%1 is being downloaded by another window or quorvel-cli; stop that first.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>Otra ventana o quorvel-cli está descargando %1; detenga antes esa descarga.</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Delete the model %1 (%2)?</source>
        <extracomment>%1 is the model, such as base.en; %2 its size, such as 142 MB.</extracomment>
        <translation>¿Eliminar el modelo %1 (%2)?</translation>
    </message>
    <message>
        <source>%1 will be deleted from the disk. A job that needs the model later will download it again.</source>
        <extracomment>%1 is the model&apos;s file or folder.</extracomment>
        <translation>%1 se eliminará del disco. Si más adelante una tarea necesita el modelo, lo volverá a descargar.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes the model&apos;s file.</extracomment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 se ha eliminado.</translation>
    </message>
    <message>
        <source>Choose a Folder for whisper.cpp&apos;s Models</source>
        <translation>Elegir una carpeta para los modelos de whisper.cpp</translation>
    </message>
    <message>
        <source>Move Models</source>
        <translation>Mover modelos</translation>
    </message>
    <message>
        <source>Move the models to the new folder?</source>
        <translation>¿Mover los modelos a la carpeta nueva?</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>Moves the model files to the new folder.</extracomment>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Leave Them</source>
        <extracomment>Leaves the model files in the old folder and uses the new one.</extracomment>
        <translation>&amp;Dejarlos</translation>
    </message>
    <message>
        <source>Moving the models to %1…</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Moviendo los modelos a %1…</translation>
    </message>
    <message>
        <source>The models are in %1.</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Los modelos están en %1.</translation>
    </message>
    <message>
        <source>“%1” cannot be downloaded from: %2.</source>
        <extracomment>%1 is the address typed in &quot;Download from&quot;; %2 what is wrong with it.</extracomment>
        <translation>No se puede descargar desde «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation>
            <numerusform>%n archivo (%1) de %2 puede moverse a %3. Si se deja donde está, ya no se usará, y las tareas volverán a descargar lo que necesiten.</numerusform>
            <numerusform>%n archivos (%1) de %2 pueden moverse a %3. Si se dejan donde están, ya no se usarán, y las tareas volverán a descargar lo que necesiten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>%1 and %2</source>
        <comment>two names</comment>
        <extracomment>Two names: &quot;whisper and ffmpeg&quot;.</extracomment>
        <translation>%1 y %2</translation>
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
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Show in Finder</source>
        <extracomment>A button: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>Mostrar en Finder</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>A button: shows the job&apos;s files in the file manager.</extracomment>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>&amp;Show in Finder</source>
        <extracomment>A menu item: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>&amp;Mostrar en Finder</translation>
    </message>
    <message>
        <source>&amp;Show in Folder</source>
        <extracomment>A menu item: shows the job&apos;s files in the file manager.</extracomment>
        <translation>&amp;Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>JS&amp;ON</source>
        <extracomment>An &quot;Also save&quot; box: the JSON format&apos;s name, with its access key</extracomment>
        <translation>&amp;JSON</translation>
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
        <translation>No existe el formato de salida «%1»; los formatos son %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistStage</name>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>yt-dlp falló (código de salida %1)</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation>
            <numerusform>%n en espera</numerusform>
            <numerusform>%n en espera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation>
            <numerusform>%n en espera · %1</numerusform>
            <numerusform>%n en espera · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>queda menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>queda %n min aprox.</numerusform>
            <numerusform>quedan %n min aprox.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>queda %n h aprox.</numerusform>
            <numerusform>quedan %n h aprox.</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>%1 hours and %2 minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>quedan %1 h %2 min aprox.</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>How fast a job went: %1 is how many times faster than the audio plays (&quot;3.9&quot;).</extracomment>
        <translation>%1× tiempo real</translation>
    </message>
    <message>
        <source>%1× slower than real time</source>
        <extracomment>How fast a job went: %1 is how many times slower than the audio plays (&quot;2.5&quot;).</extracomment>
        <translation>%1× más lento que el tiempo real</translation>
    </message>
    <message>
        <source>%1 of audio in %2 · %3</source>
        <extracomment>A done job: %1 is its audio&apos;s length, %2 how long the work took (both M:SS), %3 how fast that was.</extracomment>
        <translation>%1 de audio en %2 · %3</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>The running job will be cancelled.</source>
        <translation>Se cancelará la tarea en curso.</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Salir de Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>¿Salir de Quorvel?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps Quorvel running.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation>
            <numerusform>Se cancelará la tarea en curso y se descartará %n tarea en espera.</numerusform>
            <numerusform>Se cancelará la tarea en curso y se descartarán %n tareas en espera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation>
            <numerusform>Se descartará %n tarea en espera.</numerusform>
            <numerusform>Se descartarán %n tareas en espera.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelApp</name>
    <message>
        <source>a running Quorvel did not take the files; it may be busy or stuck.</source>
        <translation>un Quorvel en ejecución no aceptó los archivos; puede que esté ocupado o bloqueado.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <source>Remove Job</source>
        <translation>Quitar tarea</translation>
    </message>
    <message>
        <source>Remove the running job?</source>
        <translation>¿Quitar la tarea en curso?</translation>
    </message>
    <message>
        <source>Its transcription will be stopped.</source>
        <translation>Se detendrá su transcripción.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Removes the running job from the list.</extracomment>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps the job running.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the install command to the clipboard.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Closes the sheet while tools are still missing.</extracomment>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>Quorvel uses these free command-line tools.</source>
        <translation>Quorvel usa estas herramientas libres de línea de comandos.</translation>
    </message>
    <message>
        <source>— %1</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does.</extracomment>
        <translation>— %1</translation>
    </message>
    <message>
        <source>— %1, built in</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does. The tool came with Quorvel.</extracomment>
        <translation>— %1, integrado</translation>
    </message>
    <message>
        <source>Installation log</source>
        <translation>Registro de la instalación</translation>
    </message>
    <message>
        <source>No terminal program was found. Copy the command and run it in a terminal.</source>
        <translation>No se encontró ningún programa de terminal. Copie el comando y ejecútelo en una terminal.</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <extracomment>Looks for the tools again.</extracomment>
        <translation>Com&amp;probar</translation>
    </message>
    <message>
        <source>Open in a &amp;Terminal</source>
        <extracomment>Runs the install command in a terminal window.</extracomment>
        <translation>Abrir en una t&amp;erminal</translation>
    </message>
    <message>
        <source>Installing</source>
        <extracomment>The name screen readers give the progress of an installation.</extracomment>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Stops the installation that runs.</extracomment>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Install for Me</source>
        <extracomment>Quorvel runs the install command itself.</extracomment>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Opens the Models window.</extracomment>
        <translation>&amp;Modelos…</translation>
    </message>
    <message>
        <source>&amp;Use %1 (built in)</source>
        <extracomment>Makes the engine that came with Quorvel the one in use; %1 is its name, such as whisper.cpp.</extracomment>
        <translation>&amp;Usar %1 (integrado)</translation>
    </message>
    <message>
        <source>&amp;Use the Built-in Engine</source>
        <translation>&amp;Usar el motor integrado</translation>
    </message>
    <message>
        <source>Tools missing</source>
        <translation>Faltan herramientas</translation>
    </message>
    <message>
        <source>All tools installed</source>
        <translation>Todas las herramientas están instaladas</translation>
    </message>
    <message>
        <source>Some tools need to be installed</source>
        <translation>Hay que instalar algunas herramientas</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>¡Todo listo!</translation>
    </message>
    <message>
        <source>Not found in %1</source>
        <extracomment>%1 is the list of folders looked in, separated by colons as in PATH.</extracomment>
        <translation>No se encontró en %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Falta</translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install. To keep %2, install it:</source>
        <extracomment>%1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.</extracomment>
        <translation>%1 viene con Quorvel y no hay que instalar nada. Para seguir usando %2, instálelo:</translation>
    </message>
    <message>
        <source>&amp;Copied</source>
        <extracomment>The Copy button after the command was copied to the clipboard.</extracomment>
        <translation>&amp;Copiado</translation>
    </message>
    <message>
        <source>Neither PolicyKit&apos;s pkexec nor a terminal program was found. Copy the command and run it in a terminal as the administrator.</source>
        <translation>No se encontró ni el pkexec de PolicyKit ni ningún programa de terminal. Copie el comando y ejecútelo en una terminal como administrador.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Closes the sheet once every tool is there.</extracomment>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Quorvel knows no way to install these here:</source>
        <translation>Quorvel no conoce ninguna forma de instalar aquí estas herramientas:</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed. Run this in a terminal to install Homebrew and the tools:</source>
        <translation>Homebrew no está instalado. Ejecute esto en una terminal para instalar Homebrew y las herramientas:</translation>
    </message>
    <message>
        <source>Run this in a terminal:</source>
        <translation>Ejecute esto en una terminal:</translation>
    </message>
    <message>
        <source>Install automatically with Homebrew, or run this in a terminal:</source>
        <translation>Instale automáticamente con Homebrew o ejecute esto en una terminal:</translation>
    </message>
    <message>
        <source>Install for Me asks for the administrator&apos;s password. Or run this in a terminal:</source>
        <extracomment>&quot;Install for Me&quot; is the name of the sheet&apos;s button.</extracomment>
        <translation>«Instalar» pide la contraseña del administrador. También puede ejecutar esto en una terminal:</translation>
    </message>
    <message>
        <source>Install automatically, or run this in a terminal:</source>
        <translation>Instale automáticamente o ejecute esto en una terminal:</translation>
    </message>
    <message>
        <source>The first use of %1 downloads the chosen model (75 MB – 3 GB).</source>
        <extracomment>%1 is the engine&apos;s program, such as faster-whisper.</extracomment>
        <translation>La primera vez que se use %1 se descargará el modelo elegido (75 MB – 3 GB).</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no private folder for the instance socket; files opened later start another window</source>
        <translation>no hay carpeta privada para el socket de la instancia; los archivos que se abran después iniciarán otra ventana</translation>
    </message>
    <message>
        <source>cannot listen on %1; files opened later start another window</source>
        <extracomment>%1 is the socket&apos;s path.</extracomment>
        <translation>no se puede escuchar en %1; los archivos que se abran después iniciarán otra ventana</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>Waiting…</source>
        <translation>En espera…</translation>
    </message>
    <message>
        <source>Downloading audio…</source>
        <translation>Descargando el audio…</translation>
    </message>
    <message>
        <source>Downloading model… %1 of %2</source>
        <extracomment>%1 is the size fetched so far, %2 the model file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>Descargando el modelo… %1 de %2</translation>
    </message>
    <message>
        <source>Downloading model…</source>
        <translation>Descargando el modelo…</translation>
    </message>
    <message>
        <source>Converting to MP3…</source>
        <translation>Convirtiendo a MP3…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A job&apos;s stage: it has finished and its files are written</extracomment>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s stage; %1 is why it failed</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>A job&apos;s stage: the user stopped it</extracomment>
        <translation>Cancelada</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>As Whisper makes them</source>
        <extracomment>The subtitle-lines choice that keeps the engine&apos;s own line lengths.</extracomment>
        <translation>Como los genera Whisper</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>Subtitle lines of at most 42 characters.</extracomment>
        <translation>Cortos</translation>
    </message>
    <message>
        <source>Very short</source>
        <extracomment>Subtitle lines of at most 32 characters.</extracomment>
        <translation>Muy cortos</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation>
            <numerusform>%1: %2 caracteres, %n línea</numerusform>
            <numerusform>%1: %2 caracteres, %n líneas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Press Return to close. </source>
        <extracomment>Printed in the terminal after the install script; the window closes on Return.</extracomment>
        <translation>Pulse Intro para cerrar. </translation>
    </message>
</context>
<context>
    <name>TextPane</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Speech-to-text (faster-whisper)</source>
        <translation>Voz a texto (faster-whisper)</translation>
    </message>
    <message>
        <source>Speech-to-text (whisper.cpp)</source>
        <translation>Voz a texto (whisper.cpp)</translation>
    </message>
    <message>
        <source>Speech-to-text (OpenAI Whisper)</source>
        <translation>Voz a texto (OpenAI Whisper)</translation>
    </message>
    <message>
        <source>Converts video to MP3</source>
        <translation>Convierte vídeo a MP3</translation>
    </message>
    <message>
        <source>Downloads audio from video links</source>
        <translation>Descarga el audio de enlaces de vídeo</translation>
    </message>
</context>
<context>
    <name>TranscriptCheck</name>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>signal %1: %2</source>
        <extracomment>%1 is a signal&apos;s number, %2 the system&apos;s name for it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>señal %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 (the disk at %3 is full)</source>
        <extracomment>%1 is the job&apos;s folder, %2 what went wrong there, %3 where the disk is mounted</extracomment>
        <translation>No hay espacio suficiente en %1: %2 (el disco de %3 está lleno)</translation>
    </message>
    <message>
        <source>%1 crashed (%2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>%1 terminó de forma inesperada (%2)</translation>
    </message>
    <message>
        <source>%1 crashed (%2); its last lines: %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it, %3 the program&apos;s last lines</extracomment>
        <translation>%1 terminó de forma inesperada (%2); sus últimas líneas: %3</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 its exit status</extracomment>
        <translation>%1 falló (código de salida %2)</translation>
    </message>
    <message>
        <source>%1 came out empty</source>
        <extracomment>Why a full disk matters here; %1 is a file&apos;s name</extracomment>
        <translation>%1 quedó vacío</translation>
    </message>
    <message numerus="yes">
        <source>%1 heard %n segments but wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %n the segments with text it printed, %2 a file&apos;s name</extracomment>
        <translation>
            <numerusform>%1 reconoció %n segmento pero escribió un %2 vacío</numerusform>
            <numerusform>%1 reconoció %n segmentos pero escribió un %2 vacío</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %2 a file&apos;s name</extracomment>
        <translation>%1 escribió un %2 vacío</translation>
    </message>
    <message>
        <source>the transcript may be cut short</source>
        <extracomment>Why a full disk matters here</extracomment>
        <translation>puede que la transcripción esté incompleta</translation>
    </message>
</context>
<context>
    <name>TranscriptLoop</name>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends (&quot;12:34&quot;)</extracomment>
        <translation>
            <numerusform>Puede que Whisper haya entrado en bucle: «%1» se repite %n vez de %2 a %3. «Omitir silencio», u otro modelo o motor, podría dar mejor resultado.</numerusform>
            <numerusform>Puede que Whisper haya entrado en bucle: «%1» se repite %n veces de %2 a %3. «Omitir silencio», u otro modelo o motor, podría dar mejor resultado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats within one line, %2 the line&apos;s time (&quot;03:10&quot;)</extracomment>
        <translation>
            <numerusform>Puede que Whisper haya entrado en bucle: «%1» se repite %n vez en la línea de %2. «Omitir silencio», u otro modelo o motor, podría dar mejor resultado.</numerusform>
            <numerusform>Puede que Whisper haya entrado en bucle: «%1» se repite %n veces en la línea de %2. «Omitir silencio», u otro modelo o motor, podría dar mejor resultado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptionStage</name>
    <message>
        <source>The model file %1 is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>El archivo del modelo %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The model file %1 is damaged and cannot be removed</source>
        <translation>El archivo del modelo %1 está dañado y no se puede eliminar</translation>
    </message>
    <message>
        <source>The model file %1 fetched again is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>El archivo del modelo %1, descargado de nuevo, no se puede usar: %2</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the engine&apos;s name (&quot;whisper.cpp&quot;)</extracomment>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <source>The audio file %1 is not there any more</source>
        <translation>El archivo de audio %1 ya no está</translation>
    </message>
    <message>
        <source>%1 has no model called &quot;%2&quot;</source>
        <extracomment>%1 is the engine&apos;s name, %2 the model asked for</extracomment>
        <translation>%1 no tiene ningún modelo llamado «%2»</translation>
    </message>
    <message>
        <source>No voice-activity model beside %1: silence is transcribed too</source>
        <extracomment>%1 is the engine program&apos;s file name</extracomment>
        <translation>No hay ningún modelo de detección de voz junto a %1: también se transcribe el silencio</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>The log&apos;s line once the files are written; %1 lists their names, %2 is their folder</extracomment>
        <translation>Archivos guardados en %2: %1</translation>
    </message>
</context>
<context>
    <name>UnknownEngineError</name>
    <message>
        <source>Unknown engine &quot;%1&quot;: use one of %2</source>
        <extracomment>%1 is the engine id given; %2 the ids there are, separated by commas</extracomment>
        <translation>Motor desconocido «%1»: use uno de estos: %2</translation>
    </message>
</context>
<context>
    <name>WaitReason</name>
    <message>
        <source>Waiting for %1</source>
        <extracomment>A job&apos;s line while programs it needs are missing; %1 is their names (&quot;whisper and ffmpeg&quot;).</extracomment>
        <translation>Esperando a %1</translation>
    </message>
    <message>
        <source>Waiting for %1 — install it from Tools</source>
        <extracomment>%1 is the missing program&apos;s name (&quot;whisper&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Esperando a %1 — instálelo desde Herramientas</translation>
    </message>
    <message>
        <source>Waiting for %1 — install them from Tools</source>
        <extracomment>%1 is the missing programs&apos; names (&quot;whisper and ffmpeg&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Esperando a %1 — instálelos desde Herramientas</translation>
    </message>
</context>
<context>
    <name>WhisperCppEngine</name>
    <message>
        <source>whisper.cpp — fastest on CPU</source>
        <extracomment>The engine picker&apos;s entry; &quot;whisper.cpp&quot; is a program&apos;s name</extracomment>
        <translation>whisper.cpp — el más rápido en CPU</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>%1 (the engine setting).</source>
        <extracomment>%1 says which engine id is unknown and which ones there are.</extracomment>
        <translation>%1 (el ajuste del motor).</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: use %2 (the Also save setting), or --format.</source>
        <extracomment>%1 is the stored format id, %2 the formats&apos; ids; &quot;Also save&quot; is the setting&apos;s name in the window.</extracomment>
        <translation>Formato desconocido «%1»: use %2 (el ajuste «Guardar también») o --format.</translation>
    </message>
</context>
</TS>
