<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation>О программе Quorvel</translation>
    </message>
    <message>
        <source>Turns the speech in video and audio into text.</source>
        <translation>Превращает речь из видео и аудио в текст.</translation>
    </message>
    <message>
        <source>Engine in use</source>
        <extracomment>A heading: the speech-to-text engine the window uses now.</extracomment>
        <translation>Используемый движок</translation>
    </message>
    <message>
        <source>&amp;Tools found</source>
        <extracomment>A heading over the list of outside programs and where each was found.</extracomment>
        <translation>&amp;Найденные инструменты</translation>
    </message>
    <message>
        <source>Tools found</source>
        <translation>Найденные инструменты</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is Quorvel&apos;s version number, such as 0.1.0.</extracomment>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>“%1”, an engine Quorvel does not know</source>
        <extracomment>%1 is the engine&apos;s id as the settings hold it.</extracomment>
        <translation>«%1» — движок, неизвестный Quorvel</translation>
    </message>
    <message>
        <source>%1: %2 not found</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper; %2 its program, such as whisper.</extracomment>
        <translation>%1: %2 не найден</translation>
    </message>
    <message>
        <source>%1 (version not known)</source>
        <extracomment>%1 is the engine&apos;s program, such as whisper-cli, whose version cannot be read.</extracomment>
        <translation>%1 (версия неизвестна)</translation>
    </message>
    <message>
        <source>%1: %2, %3, the one that comes with Quorvel</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1: %2, %3, из комплекта Quorvel</translation>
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
        <translation>%1: не найден</translation>
    </message>
</context>
<context>
    <name>ByteText</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A size; %1 is a whole number of megabytes</extracomment>
        <translation>%1 МБ</translation>
    </message>
</context>
<context>
    <name>CanberraSound</name>
    <message>
        <source>Transcription finished</source>
        <translation>Расшифровка завершена</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>unknown engine &quot;%1&quot; in the settings.</source>
        <extracomment>%1 is the engine id stored in the settings.</extracomment>
        <translation>неизвестный движок «%1» в настройках.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used; quorvel-cli downloads whisper.cpp&apos;s (--engine whisper-cpp).</source>
        <extracomment>%1 is an engine&apos;s name; the option stays as it is.</extracomment>
        <translation>%1 сам скачивает модели при первом использовании; quorvel-cli скачивает модели whisper.cpp (--engine whisper-cpp).</translation>
    </message>
    <message>
        <source>the model %1 is already on disk.</source>
        <extracomment>%1 is a model&apos;s id, such as &quot;tiny&quot;.</extracomment>
        <translation>модель %1 уже есть на диске.</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB</source>
        <extracomment>A model&apos;s download while its size is unknown: %1 is the file&apos;s name, %2 the megabytes so far.</extracomment>
        <translation>Скачивание %1: %2 МБ</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB of %3 MB (%4%)</source>
        <extracomment>A model&apos;s download: %1 is the file&apos;s name, %2 and %3 the megabytes so far and in all, %4 the percentage.</extracomment>
        <translation>Скачивание %1: %2 МБ из %3 МБ (%4%)</translation>
    </message>
    <message>
        <source>the download was stopped; the next one resumes it.</source>
        <translation>скачивание остановлено; следующее продолжит его.</translation>
    </message>
    <message>
        <source>%1 has no model %2.</source>
        <extracomment>%1 is an engine&apos;s name, %2 a model&apos;s id.</extracomment>
        <translation>у %1 нет модели %2.</translation>
    </message>
    <message>
        <source>the model %1 of %2 is not on disk.</source>
        <extracomment>%1 is a model&apos;s id, %2 an engine&apos;s name.</extracomment>
        <translation>модели %1 для %2 нет на диске.</translation>
    </message>
    <message>
        <source>the model %1 is another program&apos;s file, used where it is; delete it there: %2</source>
        <extracomment>%1 is a model&apos;s id, %2 the file&apos;s path.</extracomment>
        <translation>модель %1 — файл другой программы, он используется на своём месте; удалите его там: %2</translation>
    </message>
    <message>
        <source>the model %1 is being downloaded; stop that download first.</source>
        <extracomment>%1 is a model&apos;s id.</extracomment>
        <translation>модель %1 сейчас скачивается; сначала остановите это скачивание.</translation>
    </message>
    <message>
        <source>Deleted %1 (%2)</source>
        <extracomment>%1 is the deleted file&apos;s or folder&apos;s path, %2 its size (&quot;466 MB&quot;).</extracomment>
        <translation>Удалено: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Подробнее: «%2».</translation>
    </message>
    <message>
        <source>unknown engine &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the engines&apos; ids (they stay as they are).</extracomment>
        <translation>неизвестный движок «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the models&apos; ids (they stay as they are).</extracomment>
        <translation>неизвестная модель «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; use auto or a code such as en, de or ja.</source>
        <extracomment>%1 is what the user gave; &quot;auto&quot;, &quot;en&quot;, &quot;de&quot; and &quot;ja&quot; are values of the option and stay as they are.</extracomment>
        <translation>неизвестный язык «%1»; укажите auto или код языка, например en, de или ja.</translation>
    </message>
    <message>
        <source>unknown subtitle lines &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the choices&apos; ids (they stay as they are).</extracomment>
        <translation>неизвестный вариант строк субтитров «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; use one or more of %2.</source>
        <extracomment>%1 is what the user gave, %2 the formats&apos; ids (they stay as they are).</extracomment>
        <translation>неизвестный формат «%1»; укажите один или несколько из: %2.</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; --vad works with --engine whisper-cpp or --engine faster-whisper.</source>
        <extracomment>%1 is an engine&apos;s name; the options stay as they are.</extracomment>
        <translation>%1 не умеет пропускать тишину; --vad работает с --engine whisper-cpp или --engine faster-whisper.</translation>
    </message>
    <message>
        <source>no output folder is given: --output is empty.</source>
        <translation>не указана папка результатов.</translation>
    </message>
    <message>
        <source>unknown user &quot;%1&quot; in the output folder &quot;%2&quot;.</source>
        <extracomment>%1 is the user name after &quot;~&quot;, %2 the folder as given.</extracomment>
        <translation>неизвестный пользователь «%1» в папке результатов «%2».</translation>
    </message>
    <message>
        <source>--models, --download-model and --delete-model go one at a time.</source>
        <extracomment>The options stay as they are.</extracomment>
        <translation>--models, --download-model и --delete-model нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>a model option takes no file or link.</source>
        <translation>параметр работы с моделями не принимает файлов и ссылок.</translation>
    </message>
    <message>
        <source>--%1 is for jobs, not for a model option.</source>
        <extracomment>%1 is an option&apos;s name, such as &quot;language&quot;.</extracomment>
        <translation>--%1 относится к заданиям, а не к параметрам моделей.</translation>
    </message>
    <message>
        <source>no file or link given. Try &apos;%1&apos;.</source>
        <extracomment>%1 is the command that shows the help.</extracomment>
        <translation>не указан файл или ссылка. Подробнее: «%1».</translation>
    </message>
</context>
<context>
    <name>CliReport</name>
    <message>
        <source>%1%</source>
        <extracomment>A running job&apos;s progress on the terminal&apos;s line: %1 is a whole percentage.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>language: %1</source>
        <extracomment>The language the engine detected in the speech: %1 is its name or code.</extracomment>
        <translation>язык: %1</translation>
    </message>
</context>
<context>
    <name>CliRunner</name>
    <message numerus="yes">
        <source>Missing tools: %1.</source>
        <extracomment>%1 lists the programs&apos; names: &quot;ffmpeg and yt-dlp&quot;; the count is how many there are.</extracomment>
        <translation>
            <numerusform>Не хватает инструмента: %1.</numerusform>
            <numerusform>Не хватает инструментов: %1.</numerusform>
            <numerusform>Не хватает инструментов: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install: run again with --engine %2.</source>
        <extracomment>%1 is the engine&apos;s name, %2 its id for the option, which stays as it is.</extracomment>
        <translation>%1 входит в Quorvel, устанавливать ничего не нужно: запустите снова с --engine %2.</translation>
    </message>
    <message numerus="yes">
        <source>Or install them with:</source>
        <extracomment>Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.</extracomment>
        <translation>
            <numerusform>Или установите его командой:</numerusform>
            <numerusform>Или установите их командой:</numerusform>
            <numerusform>Или установите их командой:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install them with:</source>
        <extracomment>Leads to the install command, on the next line.</extracomment>
        <translation>
            <numerusform>Установите его командой:</numerusform>
            <numerusform>Установите их командой:</numerusform>
            <numerusform>Установите их командой:</numerusform>
        </translation>
    </message>
    <message>
        <source>Looked in the login shell&apos;s PATH, then this program&apos;s PATH, then the usual install folders:</source>
        <translation>Поиск шёл в PATH оболочки входа, затем в PATH этой программы, затем в обычных папках установки:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Подробнее: «%2».</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Jobs and details</source>
        <translation>Задания и подробности</translation>
    </message>
    <message>
        <source>Job list width</source>
        <extracomment>The handle between the job list and the detail, as a screen reader names it.</extracomment>
        <translation>Ширина списка заданий</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The link field&apos;s icon, as a screen reader names it.</extracomment>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Paste a video link (YouTube, Vimeo, X, …)</source>
        <translation>Вставьте ссылку на видео (YouTube, Vimeo, X, …)</translation>
    </message>
    <message>
        <source>Video link</source>
        <translation>Ссылка на видео</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <extracomment>The button that adds the link in the field as a job.</extracomment>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <extracomment>The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).</extracomment>
        <translation>&amp;Движок</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Управление моделями…</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <extracomment>The speech model the engine uses (tiny, base, small, …).</extracomment>
        <translation>&amp;Модель</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The language spoken in the files.</extracomment>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <extracomment>How long the lines of the SRT and VTT subtitles are.</extracomment>
        <translation>Су&amp;бтитры</translation>
    </message>
    <message>
        <source>Subtitle lines</source>
        <translation>Строки субтитров</translation>
    </message>
    <message>
        <source>T&amp;ranslate to English</source>
        <translation>Перевести на &amp;английский</translation>
    </message>
    <message>
        <source>Translate to English</source>
        <translation>Перевести на английский</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>Пропускать &amp;тишину</translation>
    </message>
    <message>
        <source>Skip silence</source>
        <translation>Пропускать тишину</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка результатов</translation>
    </message>
    <message>
        <source>Save to:</source>
        <extracomment>Before the folder the files are written to.</extracomment>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Chooses another output folder.</extracomment>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the output folder in the file manager.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Also save:</source>
        <extracomment>Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).</extracomment>
        <translation>Также сохранять:</translation>
    </message>
    <message>
        <source>Also save %1</source>
        <extracomment>A check box as a screen reader names it; %1 is a file format (&quot;JSON&quot;).</extracomment>
        <translation>Также сохранять %1</translation>
    </message>
    <message>
        <source>Waveform</source>
        <extracomment>The picture over &quot;Drop a file or paste a link to start&quot;, as a screen reader names it.</extracomment>
        <translation>Звуковая волна</translation>
    </message>
    <message>
        <source>Drop a file or paste a link to start</source>
        <translation>Перетащите файл или вставьте ссылку, чтобы начать</translation>
    </message>
    <message>
        <source>Leave out the stretches without speech, where an engine may otherwise repeat itself</source>
        <translation>Пропускать участки без речи, на которых движок иначе может начать повторяться</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; %2 can</source>
        <extracomment>%1 is the chosen engine&apos;s name, %2 the names of those that can (&quot;whisper.cpp and faster-whisper&quot;).</extracomment>
        <translation>В %1 нет пропуска тишины; он есть в %2</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>Under &quot;Drop a file or paste a link to start&quot;: %1 is the files a job writes (&quot;MP3 · TXT · SRT&quot;).</extracomment>
        <translation>Результат: %1</translation>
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
        <translation>Выберите папку для расшифровки</translation>
    </message>
    <message>
        <source>Choose Where to Save</source>
        <translation>Выберите, куда сохранять</translation>
    </message>
</context>
<context>
    <name>ConversionStage</name>
    <message>
        <source>The name of %1 cannot be read: it is not valid UTF-8</source>
        <translation>Не удаётся прочитать имя %1: оно не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a media file</source>
        <translation>%1 — именованный канал, а не медиафайл</translation>
    </message>
    <message>
        <source>%1 is a device, not a media file</source>
        <translation>%1 — устройство, а не медиафайл</translation>
    </message>
    <message>
        <source>%1 is a socket, not a media file</source>
        <translation>%1 — сокет, а не медиафайл</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of audio; %1 is a number of seconds with one decimal</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>ffmpeg is not installed</source>
        <translation>ffmpeg не установлен</translation>
    </message>
    <message>
        <source>Not enough space in %1</source>
        <translation>Недостаточно места в %1</translation>
    </message>
    <message>
        <source>The file was still being written</source>
        <translation>Файл ещё записывался</translation>
    </message>
    <message>
        <source>ffmpeg failed (exit code %1). Does the file contain audio?</source>
        <translation>Сбой ffmpeg (код выхода %1). Есть ли в файле звук?</translation>
    </message>
    <message>
        <source>ffmpeg left an empty MP3 in %1</source>
        <translation>ffmpeg оставил пустой MP3 в %1</translation>
    </message>
    <message>
        <source>The MP3 in %1 holds only %2 of the %3 of audio: it was cut short</source>
        <extracomment>%1 is a folder, %2 the MP3&apos;s length and %3 the length that was converted (&quot;12.0 s&quot;)</extracomment>
        <translation>MP3 в %1 содержит только %2 из %3 звука: он обрезан</translation>
    </message>
    <message>
        <source>Could not name the MP3 %1: %2</source>
        <translation>Не удалось дать MP3 имя %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <comment>notification</comment>
        <extracomment>A desktop notification&apos;s button: selects the job and brings the window forward.</extracomment>
        <translation>Открыть</translation>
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
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>DownloadStage</name>
    <message>
        <source>Could not move the download into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>Не удалось переместить скачанный файл в %1: %2</translation>
    </message>
    <message>
        <source>yt-dlp is not installed</source>
        <translation>yt-dlp не установлен</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>Сбой yt-dlp (код выхода %1)</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose Files…</source>
        <translation>Выбрать файлы…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Media files</source>
        <extracomment>The drop box&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Медиафайлы</translation>
    </message>
    <message>
        <source>Drop video or audio files here</source>
        <translation>Перетащите сюда видео- или аудиофайлы</translation>
    </message>
    <message>
        <source>They&apos;re converted to MP3, then transcribed with %1.</source>
        <extracomment>%1 is the speech engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Они будут преобразованы в MP3 и расшифрованы с помощью %1.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <extracomment>A file dialog&apos;s filter; %1 and %2 are the patterns of the video and the audio files. The dialog reads the patterns from the parentheses at the end: keep them there.</extracomment>
        <translation>Видео- и аудиофайлы (%1 %2)</translation>
    </message>
    <message>
        <source>Video files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp4 *.mkv …&quot;).</extracomment>
        <translation>Видеофайлы (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp3 *.wav …&quot;).</extracomment>
        <translation>Аудиофайлы (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder chosen in the dialog.</extracomment>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>Could not create the folder &quot;%1&quot;: %2</source>
        <translation>Не удалось создать папку «%1»: %2</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in text</source>
        <translation>Найти в тексте</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The find bar&apos;s field, as a screen reader names it.</extracomment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Предыдущее совпадение (Shift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Следующее совпадение (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button that closes the find bar.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Закрыть панель поиска (Esc)</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Закрыть поиск</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The current match and how many there are: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How many matches there are, before one is the current match.</extracomment>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Each becomes a job in the queue.</source>
        <extracomment>Each of the folder&apos;s files.</extracomment>
        <translation>Каждый из них станет заданием в очереди.</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the folder&apos;s files as jobs.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>Добавить %Ln файл из «%1»?</numerusform>
            <numerusform>Добавить %Ln файла из «%1»?</numerusform>
            <numerusform>Добавить %Ln файлов из «%1»?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>%1 and %2 could not be read in “%3”</source>
        <extracomment>%1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the folder&apos;s name.</extracomment>
        <translation>В папке «%3» не удалось прочитать %1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln файл</numerusform>
            <numerusform>%Ln файла</numerusform>
            <numerusform>%Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln папку</numerusform>
            <numerusform>%Ln папки</numerusform>
            <numerusform>%Ln папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>В папке «%1» не удалось прочитать %Ln файл</numerusform>
            <numerusform>В папке «%1» не удалось прочитать %Ln файла</numerusform>
            <numerusform>В папке «%1» не удалось прочитать %Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>В папке «%1» не удалось прочитать %Ln папку</numerusform>
            <numerusform>В папке «%1» не удалось прочитать %Ln папки</numerusform>
            <numerusform>В папке «%1» не удалось прочитать %Ln папок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Quorvel needs a graphical session; quorvel-cli works without one</source>
        <translation>Quorvel нужен графический сеанс; quorvel-cli работает и без него</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>The distribution&apos;s yt-dlp often lags behind the video sites, so it may fail on them. For the newest yt-dlp, in your own folder instead:</source>
        <translation>yt-dlp из дистрибутива часто не успевает за изменениями видеосайтов и может на них не работать. Чтобы вместо него установить новейший yt-dlp в свою папку:</translation>
    </message>
    <message>
        <source>Or with Homebrew:</source>
        <extracomment>Leads to a command that installs the missing tools with Homebrew instead.</extracomment>
        <translation>Или с помощью Homebrew:</translation>
    </message>
    <message>
        <source>%1 has no package Quorvel knows of here; install it with your system&apos;s package manager or from its own site.</source>
        <extracomment>%1 is a program&apos;s name, such as whisper-cli.</extracomment>
        <translation>Quorvel не знает пакета с %1 для этой системы; установите его через менеджер пакетов системы или с сайта программы.</translation>
    </message>
</context>
<context>
    <name>InstallScript</name>
    <message>
        <source>Installing tools for Quorvel…</source>
        <extracomment>Printed in the terminal before the install command runs.</extracomment>
        <translation>Установка инструментов для Quorvel…</translation>
    </message>
    <message>
        <source>Finished. Return to Quorvel and click &apos;%1&apos;.</source>
        <extracomment>Printed in the terminal once the install command succeeded; %1 is the setup sheet&apos;s button.</extracomment>
        <translation>Готово. Вернитесь в Quorvel и нажмите «%1».</translation>
    </message>
    <message>
        <source>Failed: the command exited with code %1. Its messages above say why.</source>
        <extracomment>Printed in the terminal when the install command failed; %1 is its exit code.</extracomment>
        <translation>Ошибка: команда завершилась с кодом %1. Причина — в её сообщениях выше.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Stopped.</source>
        <extracomment>The install log&apos;s last line after the user stopped it.</extracomment>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The install log&apos;s last line: %1 is why it failed, a sentence of its own.</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Finished.</source>
        <extracomment>The install log&apos;s last line after every command succeeded.</extracomment>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is a program&apos;s name, such as pipx.</extracomment>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>the administrator&apos;s password was not given.</source>
        <translation>не введён пароль администратора.</translation>
    </message>
    <message>
        <source>this user may not install as the administrator.</source>
        <translation>этому пользователю нельзя устанавливать с правами администратора.</translation>
    </message>
    <message>
        <source>%1 exited with code %2.</source>
        <extracomment>%1 is a program&apos;s name, %2 the number it exited with.</extracomment>
        <translation>%1 завершился с кодом %2.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>“%1” is not a link or a file</source>
        <extracomment>%1 is the text the user typed or pasted.</extracomment>
        <translation>«%1» — не ссылка и не файл</translation>
    </message>
    <message>
        <source>No video or audio files in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>В папке «%1» нет видео- или аудиофайлов</translation>
    </message>
</context>
<context>
    <name>JobDetail</name>
    <message>
        <source>Transcript</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s transcript.</extracomment>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s log.</extracomment>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>progress</comment>
        <extracomment>In a job&apos;s stage line; %1 is its progress, such as 45%.</extracomment>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Open Tools…</source>
        <translation>Открыть инструменты…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Beside the warning of a loop in the transcript: selects the first repeated line.</extracomment>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Open Tools</source>
        <translation>Открыть инструменты</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>MP3</source>
        <extracomment>The button that opens the job&apos;s audio file; the name of the file format.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <extracomment>Puts the whole transcript&apos;s text on the clipboard.</extracomment>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Copy SRT</source>
        <extracomment>Puts the SRT subtitles&apos; text on the clipboard; SRT is the file format&apos;s name.</extracomment>
        <translation>Копировать SRT</translation>
    </message>
    <message>
        <source>Show the repeated line</source>
        <translation>Показать повторяющуюся строку</translation>
    </message>
    <message>
        <source>Select the first repeated line in the transcript</source>
        <translation>Выделить первую повторяющуюся строку в расшифровке</translation>
    </message>
    <message>
        <source>Transcript or log</source>
        <translation>Расшифровка или журнал</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A job&apos;s progress; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Waiting in queue…</source>
        <translation>Ожидание в очереди…</translation>
    </message>
    <message>
        <source>Preparing audio…</source>
        <translation>Подготовка звука…</translation>
    </message>
    <message>
        <source>Fetching the speech model (only the first time)…</source>
        <translation>Скачивание речевой модели (только в первый раз)…</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Загрузка модели…</translation>
    </message>
    <message>
        <source>Loading %1 model…</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Загрузка модели %1…</translation>
    </message>
    <message>
        <source>Loading %1 model… (the first run downloads it)</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as faster-whisper, which fetches its model itself.</extracomment>
        <translation>Загрузка модели %1… (при первом запуске она скачивается)</translation>
    </message>
    <message>
        <source>Something went wrong — see the Log tab.</source>
        <extracomment>&quot;Log&quot; is the name of the tab that shows the job&apos;s log.</extracomment>
        <translation>Что-то пошло не так — см. вкладку «Журнал».</translation>
    </message>
    <message>
        <source>· Language: %1</source>
        <extracomment>In a job&apos;s stage line; %1 is the language the engine detected in the speech.</extracomment>
        <translation>· Язык: %1</translation>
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
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Clear Finished</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>No transcriptions</source>
        <extracomment>The picture over &quot;No transcriptions yet&quot;, as a screen reader names it.</extracomment>
        <translation>Нет расшифровок</translation>
    </message>
    <message>
        <source>No transcriptions yet</source>
        <translation>Расшифровок пока нет</translation>
    </message>
    <message>
        <source>Jobs</source>
        <extracomment>The job list, as a screen reader names it.</extracomment>
        <translation>Задания</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop this job.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run this failed or cancelled job again.</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>Открыть &amp;расшифровку</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take this job off the list.</extracomment>
        <translation>&amp;Убрать</translation>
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
        <translation>%1, %2 из %3</translation>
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
        <translation>нет пользователя «%1»</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <extracomment>The log&apos;s line for a job that failed; %1 is why</extracomment>
        <translation>ОШИБКА: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Auto-detect</source>
        <extracomment>The language picker&apos;s entry that lets the engine detect the spoken language.</extracomment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tools</source>
        <extracomment>The toolbar button that opens the check of the programs Quorvel needs.</extracomment>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, as its context menu shows it.</extracomment>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Показывать панель &amp;инструментов</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation>&amp;Добавить файлы…</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Добавить &amp;ссылку</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>&amp;Открыть папку результатов</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>&amp;Копировать текст</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Найти…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;следующее</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Найти &amp;предыдущее</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Jobs</source>
        <translation>&amp;Задания</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop the selected job.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run the selected failed or cancelled job again.</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take the selected job off the list.</extracomment>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>C&amp;lear Finished</source>
        <translation>Убрать &amp;завершённые</translation>
    </message>
    <message>
        <source>Remove All &amp;Waiting</source>
        <translation>Убрать все о&amp;жидающие</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>Открыть &amp;расшифровку</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Check Tools…</source>
        <translation>&amp;Проверить инструменты…</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Menu item: opens the window for downloading and deleting speech models.</extracomment>
        <translation>&amp;Модели…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>&amp;О программе Quorvel</translation>
    </message>
    <message>
        <source>Check %1, ffmpeg and yt-dlp</source>
        <extracomment>Tooltip of the Tools button; %1 is the engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Проверить %1, ffmpeg и yt-dlp</translation>
    </message>
    <message>
        <source>Check ffmpeg and yt-dlp</source>
        <translation>Проверить ffmpeg и yt-dlp</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fastest</source>
        <extracomment>What the model picker says of the smallest model.</extracomment>
        <translation>самая быстрая</translation>
    </message>
    <message>
        <source>fast &amp; accurate</source>
        <extracomment>What the model picker says of the turbo model.</extracomment>
        <translation>быстрая и точная</translation>
    </message>
    <message>
        <source>most accurate</source>
        <extracomment>What the model picker says of the largest model.</extracomment>
        <translation>самая точная</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его не удаётся прочитать: %1</translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its header, after %n bytes</source>
        <extracomment>%n is the file&apos;s size</extracomment>
        <translation>
            <numerusform>он обрывается в заголовке: всего %n байт</numerusform>
            <numerusform>он обрывается в заголовке: всего %n байта</numerusform>
            <numerusform>он обрывается в заголовке: всего %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a whisper.cpp model file</source>
        <translation>это не файл модели whisper.cpp</translation>
    </message>
    <message>
        <source>its header names %1 and %2 layers</source>
        <extracomment>%1 and %2 are the numbers of the model&apos;s audio and text layers</extracomment>
        <translation>в его заголовке указаны слои: %1 и %2</translation>
    </message>
    <message>
        <source>it ends inside its vocabulary</source>
        <translation>он обрывается в словаре</translation>
    </message>
    <message>
        <source>its filter bank has %1 × %2 values</source>
        <extracomment>%1 × %2 are the filter bank&apos;s dimensions as numbers</extracomment>
        <translation>его банк фильтров имеет размер %1 × %2</translation>
    </message>
    <message>
        <source>it holds %1 of its %2 tensors</source>
        <extracomment>%1 is how many of the model&apos;s tensors the file holds, %2 how many it has</extracomment>
        <translation>в нём только %1 из %2 тензоров</translation>
    </message>
    <message>
        <source>tensor %1 has a shape no model has</source>
        <extracomment>%1 is the number of a tensor in the file, from 1</extracomment>
        <translation>у тензора %1 форма, которой нет ни у одной модели</translation>
    </message>
    <message>
        <source>its checksum is not the one it was fetched with</source>
        <translation>его контрольная сумма не совпадает с полученной при скачивании</translation>
    </message>
    <message>
        <source>The model file %1 is incomplete (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is incomplete</extracomment>
        <translation>Файл модели %1 неполный (%2); Quorvel скачает его заново</translation>
    </message>
    <message>
        <source>The model file %1 is damaged (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is damaged</extracomment>
        <translation>Файл модели %1 повреждён (%2); Quorvel скачает его заново</translation>
    </message>
</context>
<context>
    <name>ModelEntryText</name>
    <message>
        <source>on disk</source>
        <extracomment>A model&apos;s state: its files are on this computer</extracomment>
        <translation>на диске</translation>
    </message>
    <message>
        <source>partly downloaded (%1%)</source>
        <extracomment>A model&apos;s state; %1 is how far its download got, in percent</extracomment>
        <translation>скачана частично (%1%)</translation>
    </message>
    <message>
        <source>partly downloaded</source>
        <extracomment>A model&apos;s state: its download stopped part way</extracomment>
        <translation>скачана частично</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <extracomment>A model&apos;s state</extracomment>
        <translation>не скачана</translation>
    </message>
    <message>
        <source>on disk from another program</source>
        <extracomment>A model&apos;s state: another program fetched it, and Quorvel uses it where it is</extracomment>
        <translation>на диске, от другой программы</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>A model&apos;s state: its checksum is being worked out</extracomment>
        <translation>проверка</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte</extracomment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size; %1 is a whole number of kilobytes</extracomment>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size; %1 is a number of gigabytes with one decimal</extracomment>
        <translation>%1 ГБ</translation>
    </message>
</context>
<context>
    <name>ModelFetch</name>
    <message>
        <source>Not enough free space for the model %1: it needs %2 more, %3 free in %4</source>
        <extracomment>%1 is the model&apos;s file name, %2 and %3 sizes (&quot;120 MB&quot;), %4 a folder</extracomment>
        <translation>Недостаточно свободного места для модели %1: нужно ещё %2, а в %4 свободно %3</translation>
    </message>
    <message>
        <source>Could not read the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удалось прочитать файл модели %1: %2</translation>
    </message>
    <message>
        <source>The download stalled: nothing arrived for %1 s; the next try resumes it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Скачивание зависло: за %1 с ничего не пришло; следующая попытка продолжит его</translation>
    </message>
    <message>
        <source>The model server sent more than the %1 the model %2 can have</source>
        <extracomment>%1 is a size (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>Сервер моделей прислал больше, чем может занимать модель %2 (%1)</translation>
    </message>
    <message>
        <source>Could not put the model file in place at %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удалось поместить файл модели в %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1 for the model %2 (the disk at %3 is full)</source>
        <extracomment>%1 is a folder, %2 the model&apos;s file name, %3 where the disk is mounted</extracomment>
        <translation>Недостаточно места в %1 для модели %2 (диск %3 заполнен)</translation>
    </message>
    <message>
        <source>Could not write the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удалось записать файл модели %1: %2</translation>
    </message>
    <message>
        <source>The model server sent %1 compressed (%2); Quorvel takes model files only as they are</source>
        <extracomment>%1 is the model&apos;s file name, %2 the compression the server named (&quot;gzip&quot;)</extracomment>
        <translation>Сервер моделей прислал %1 в сжатом виде (%2); Quorvel принимает файлы моделей только без сжатия</translation>
    </message>
    <message>
        <source>The model server sent another part of %1 than the one asked for (%2)</source>
        <extracomment>%1 is the model&apos;s file name, %2 the range the server sent, as it wrote it</extracomment>
        <translation>Сервер моделей прислал не ту часть %1, которую запросили (%2)</translation>
    </message>
    <message>
        <source>The model server states %1 for the model %2, which is at most %3</source>
        <extracomment>%1 and %3 are sizes (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>Сервер моделей указывает размер %1 для модели %2, а она занимает не более %3</translation>
    </message>
    <message>
        <source>The server cannot resume; fetching the whole file</source>
        <translation>Сервер не умеет продолжать скачивание; скачивается весь файл</translation>
    </message>
    <message>
        <source>The download is slow (%1 KB/s); it goes on</source>
        <extracomment>%1 is a whole number of kilobytes per second</extracomment>
        <translation>Скачивание идёт медленно (%1 КБ/с), но продолжается</translation>
    </message>
    <message>
        <source>Could not download the model %1: the server answered %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the server&apos;s status and its words (&quot;404 Not Found&quot;)</extracomment>
        <translation>Не удалось скачать модель %1: сервер ответил «%2»</translation>
    </message>
    <message>
        <source>Could not reach the model server: %1</source>
        <extracomment>%1 is the network&apos;s reason</extracomment>
        <translation>Не удалось связаться с сервером моделей: %1</translation>
    </message>
    <message>
        <source>The model download was cut off at %1 of %2; the next try resumes it</source>
        <extracomment>%1 is the size fetched, %2 the file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>Скачивание модели прервалось на %1 из %2; следующая попытка продолжит его</translation>
    </message>
    <message>
        <source>The model download was cut off at %1; the next try resumes it</source>
        <extracomment>%1 is the size fetched (&quot;12 MB&quot;)</extracomment>
        <translation>Скачивание модели прервалось на %1; следующая попытка продолжит его</translation>
    </message>
    <message>
        <source>Could not download the model %1: %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the network&apos;s reason</extracomment>
        <translation>Не удалось скачать модель %1: %2</translation>
    </message>
    <message>
        <source>Could not lock the model file %1 in %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 a folder</extracomment>
        <translation>Не удалось заблокировать файл модели %1 в %2</translation>
    </message>
    <message>
        <source>Waiting for another download of %1</source>
        <extracomment>%1 is the model&apos;s file name</extracomment>
        <translation>Ожидание другого скачивания %1</translation>
    </message>
    <message>
        <source>Using the model file of another program: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Используется файл модели другой программы: %1</translation>
    </message>
    <message>
        <source>Another download fetched %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Файл скачан другим процессом: %1</translation>
    </message>
    <message>
        <source>Resuming at %1</source>
        <extracomment>%1 is the size already fetched (&quot;12 MB&quot;)</extracomment>
        <translation>Продолжение с %1</translation>
    </message>
    <message>
        <source>Fetching %1</source>
        <extracomment>%1 is the address fetched</extracomment>
        <translation>Скачивание %1</translation>
    </message>
    <message>
        <source>The server sent the wrong part of the file; starting over</source>
        <translation>Сервер прислал не ту часть файла; скачивание начинается заново</translation>
    </message>
    <message>
        <source>The downloaded model is damaged (checksum mismatch)</source>
        <translation>Скачанная модель повреждена (контрольная сумма не совпадает)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>ModelFolderMove</name>
    <message>
        <source>Could not move %1 to %2: %3</source>
        <extracomment>%1 is a model file, %2 the folder it was to go to, %3 the system&apos;s reason</extracomment>
        <translation>Не удалось переместить %1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>ModelInventory</name>
    <message>
        <source>Could not delete %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
</context>
<context>
    <name>ModelRefetchPrompt</name>
    <message>
        <source>Model File</source>
        <extracomment>The title of the questions about a damaged speech model file.</extracomment>
        <translation>Файл модели</translation>
    </message>
    <message>
        <source>Fetch the model file again?</source>
        <translation>Скачать файл модели заново?</translation>
    </message>
    <message>
        <source>Fetch Again</source>
        <extracomment>Removes the damaged model file and downloads it again.</extracomment>
        <translation>Скачать заново</translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves the model file and the failed jobs as they are.</extracomment>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>The model file %1 cannot be removed.</source>
        <extracomment>%1 is the model file&apos;s path.</extracomment>
        <translation>Не удаётся удалить файл модели %1.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>it is not an address</source>
        <translation>это не адрес</translation>
    </message>
    <message>
        <source>it does not start with http:// or https://</source>
        <translation>он не начинается с http:// или https://</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>в нём не указан хост</translation>
    </message>
    <message>
        <source>it has a query (&quot;?&quot;), after which no file name can follow</source>
        <translation>в нём есть запрос («?»), после которого не может идти имя файла</translation>
    </message>
    <message>
        <source>it has a fragment (&quot;#&quot;), after which no file name can follow</source>
        <translation>в нём есть фрагмент («#»), после которого не может идти имя файла</translation>
    </message>
    <message>
        <source>%1 is not a usable address (&quot;%2&quot;): %3</source>
        <extracomment>%1 names where the address was set, %2 is the address, %3 why it is not usable</extracomment>
        <translation>%1 содержит непригодный адрес («%2»): %3</translation>
    </message>
    <message>
        <source>The &quot;Download from&quot; address</source>
        <extracomment>Where the address was set: the Models window&apos;s &quot;Download from&quot; field</extracomment>
        <translation>Поле «Скачивать из»</translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message>
        <source>Quorvel downloads whisper.cpp&apos;s models when a job needs one; download them here ahead of time. Files other programs downloaded are used where they are.</source>
        <translation>Quorvel скачивает модели whisper.cpp, когда они нужны заданию; здесь их можно скачать заранее. Файлы, скачанные другими программами, используются там, где лежат.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used, into its cache; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper.</extracomment>
        <translation>%1 сам скачивает модели в свой кэш при первом использовании; здесь Quorvel показывает и удаляет их.</translation>
    </message>
    <message>
        <source>%1 downloads its own models into the Hugging Face cache the first time one is used; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as faster-whisper.</extracomment>
        <translation>%1 сам скачивает модели в кэш Hugging Face при первом использовании; здесь Quorvel показывает и удаляет их.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Downloads the selected model&apos;s file.</extracomment>
        <translation>&amp;Скачать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the question and leaves everything as it is.</extracomment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Models</source>
        <extracomment>The window&apos;s title: the speech models on disk.</extracomment>
        <translation>Модели</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>The speech-to-text engine whose models the window shows.</extracomment>
        <translation>&amp;Движок:</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column header of the models table: the model&apos;s name.</extracomment>
        <translation>Модель</translation>
    </message>
    <message>
        <source>File or folder</source>
        <extracomment>A column header of the models table: where the model is on disk.</extracomment>
        <translation>Файл или папка</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column header of the models table: the model&apos;s size on disk or to download.</extracomment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A column header of the models table: downloaded, not downloaded, downloading…</extracomment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Ход скачивания</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>О&amp;тменить скачивание</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>&amp;Удалить…</translation>
    </message>
    <message>
        <source>Download &amp;from:</source>
        <extracomment>Where whisper.cpp&apos;s models are downloaded from: the model repository or a mirror.</extracomment>
        <translation>Скачивать &amp;из:</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Скачивать из</translation>
    </message>
    <message>
        <source>The model repository (leave blank), or a mirror&apos;s folder address</source>
        <translation>Репозиторий моделей (оставьте пустым) или адрес папки на зеркале</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <extracomment>Chooses another folder for the models.</extracomment>
        <translation>Из&amp;менить…</translation>
    </message>
    <message>
        <source>Change the models folder</source>
        <translation>Изменить папку моделей</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>folder</comment>
        <extracomment>Opens the models folder in the file manager.</extracomment>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open the models folder</source>
        <translation>Открыть папку моделей</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <extracomment>Closes the Models window; the access key differs from the engine picker&apos;s.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>unknown size</source>
        <extracomment>Read by screen readers for a model whose size is not known.</extracomment>
        <translation>размер неизвестен</translation>
    </message>
    <message>
        <source>waiting for another download</source>
        <extracomment>A model&apos;s state: another window or quorvel-cli downloads the same file.</extracomment>
        <translation>ожидание другого скачивания</translation>
    </message>
    <message>
        <source>downloading (%1)</source>
        <extracomment>A model&apos;s state; %1 is the size received so far, such as 12.5 MB.</extracomment>
        <translation>скачивание (%1)</translation>
    </message>
    <message>
        <source>downloading %1% (%2 of %3)</source>
        <extracomment>A model&apos;s state; %1 is the percentage done, %2 the size received, %3 the file&apos;s size.</extracomment>
        <translation>скачивание %1% (%2 из %3)</translation>
    </message>
    <message>
        <source>%1 — not enough free space</source>
        <extracomment>%1 is a model&apos;s state, such as &quot;not downloaded&quot;.</extracomment>
        <translation>%1 — недостаточно свободного места</translation>
    </message>
    <message>
        <source>&amp;Resume Download</source>
        <extracomment>Goes on with a model&apos;s download that was stopped part of the way.</extracomment>
        <translation>&amp;Продолжить скачивание</translation>
    </message>
    <message>
        <source>Folder: %1 (%2 free)</source>
        <extracomment>%1 is the models folder, %2 the free space on its disk, such as 12.5 GB.</extracomment>
        <translation>Папка: %1 (свободно %2)</translation>
    </message>
    <message>
        <source>Folder: %1 (free space unknown)</source>
        <extracomment>%1 is the models folder.</extracomment>
        <translation>Папка: %1 (свободное место неизвестно)</translation>
    </message>
    <message>
        <source>The download of %1 was stopped; Resume Download goes on from there.</source>
        <extracomment>%1 is the model, such as base.en; &quot;Resume Download&quot; is the name of a button.</extracomment>
        <translation>Скачивание %1 остановлено; «Продолжить скачивание» продолжит с того же места.</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <extracomment>%1 is the model, such as base.en; %2 the reason.</extracomment>
        <translation>Не удалось скачать %1: %2</translation>
    </message>
    <message>
        <source>%1 is downloaded.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>Модель %1 скачана.</translation>
    </message>
    <message>
        <source>%1 is being downloaded by another window or quorvel-cli; stop that first.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>Модель %1 сейчас скачивается в другом окне или через quorvel-cli; сначала остановите то скачивание.</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Удаление модели</translation>
    </message>
    <message>
        <source>Delete the model %1 (%2)?</source>
        <extracomment>%1 is the model, such as base.en; %2 its size, such as 142 MB.</extracomment>
        <translation>Удалить модель %1 (%2)?</translation>
    </message>
    <message>
        <source>%1 will be deleted from the disk. A job that needs the model later will download it again.</source>
        <extracomment>%1 is the model&apos;s file or folder.</extracomment>
        <translation>С диска будет удалено: %1. Если модель понадобится заданию позже, она будет скачана снова.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes the model&apos;s file.</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>Модель %1 удалена.</translation>
    </message>
    <message>
        <source>Choose a Folder for whisper.cpp&apos;s Models</source>
        <translation>Выберите папку для моделей whisper.cpp</translation>
    </message>
    <message>
        <source>Move Models</source>
        <translation>Перемещение моделей</translation>
    </message>
    <message>
        <source>Move the models to the new folder?</source>
        <translation>Переместить модели в новую папку?</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>Moves the model files to the new folder.</extracomment>
        <translation>&amp;Переместить</translation>
    </message>
    <message>
        <source>&amp;Leave Them</source>
        <extracomment>Leaves the model files in the old folder and uses the new one.</extracomment>
        <translation>&amp;Не перемещать</translation>
    </message>
    <message>
        <source>Moving the models to %1…</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Перемещение моделей в %1…</translation>
    </message>
    <message>
        <source>The models are in %1.</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Модели находятся в %1.</translation>
    </message>
    <message>
        <source>“%1” cannot be downloaded from: %2.</source>
        <extracomment>%1 is the address typed in &quot;Download from&quot;; %2 what is wrong with it.</extracomment>
        <translation>Скачивать из «%1» нельзя: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation>
            <numerusform>%n файл (%1) из %2 можно переместить в %3. Если оставить его на месте, он больше не будет использоваться, и задания заново скачают то, что им нужно.</numerusform>
            <numerusform>%n файла (%1) из %2 можно переместить в %3. Если оставить их на месте, они больше не будут использоваться, и задания заново скачают то, что им нужно.</numerusform>
            <numerusform>%n файлов (%1) из %2 можно переместить в %3. Если оставить их на месте, они больше не будут использоваться, и задания заново скачают то, что им нужно.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>%1 and %2</source>
        <comment>two names</comment>
        <extracomment>Two names: &quot;whisper and ffmpeg&quot;.</extracomment>
        <translation>%1 и %2</translation>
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
        <translation>%1 и %2</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Show in Finder</source>
        <extracomment>A button: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>A button: shows the job&apos;s files in the file manager.</extracomment>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>&amp;Show in Finder</source>
        <extracomment>A menu item: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>По&amp;казать в Finder</translation>
    </message>
    <message>
        <source>&amp;Show in Folder</source>
        <extracomment>A menu item: shows the job&apos;s files in the file manager.</extracomment>
        <translation>По&amp;казать в папке</translation>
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
        <translation>Формата вывода «%1» нет; есть форматы: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistStage</name>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>Сбой yt-dlp (код выхода %1)</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation>
            <numerusform>%n в очереди</numerusform>
            <numerusform>%n в очереди</numerusform>
            <numerusform>%n в очереди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation>
            <numerusform>%n в очереди · %1</numerusform>
            <numerusform>%n в очереди · %1</numerusform>
            <numerusform>%n в очереди · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>осталось &lt; 1 мин</translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>осталось ~%n мин</numerusform>
            <numerusform>осталось ~%n мин</numerusform>
            <numerusform>осталось ~%n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>осталось ~%n ч</numerusform>
            <numerusform>осталось ~%n ч</numerusform>
            <numerusform>осталось ~%n ч</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>%1 hours and %2 minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>осталось ~%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>How fast a job went: %1 is how many times faster than the audio plays (&quot;3.9&quot;).</extracomment>
        <translation>%1× быстрее реального времени</translation>
    </message>
    <message>
        <source>%1× slower than real time</source>
        <extracomment>How fast a job went: %1 is how many times slower than the audio plays (&quot;2.5&quot;).</extracomment>
        <translation>%1× медленнее реального времени</translation>
    </message>
    <message>
        <source>%1 of audio in %2 · %3</source>
        <extracomment>A done job: %1 is its audio&apos;s length, %2 how long the work took (both M:SS), %3 how fast that was.</extracomment>
        <translation>%1 аудио за %2 · %3</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>The running job will be cancelled.</source>
        <translation>Выполняемое задание будет отменено.</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Выход из Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Выйти из Quorvel?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыйти</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps Quorvel running.</extracomment>
        <translation>&amp;Отмена</translation>
    </message>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation>
            <numerusform>Выполняемое задание будет отменено, а %n ожидающее задание — убрано из очереди.</numerusform>
            <numerusform>Выполняемое задание будет отменено, а %n ожидающих задания — убраны из очереди.</numerusform>
            <numerusform>Выполняемое задание будет отменено, а %n ожидающих заданий — убраны из очереди.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation>
            <numerusform>%n ожидающее задание будет убрано из очереди.</numerusform>
            <numerusform>%n ожидающих задания будут убраны из очереди.</numerusform>
            <numerusform>%n ожидающих заданий будут убраны из очереди.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelApp</name>
    <message>
        <source>a running Quorvel did not take the files; it may be busy or stuck.</source>
        <translation>запущенный Quorvel не принял файлы; возможно, он занят или завис.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <source>Remove Job</source>
        <translation>Убрать задание</translation>
    </message>
    <message>
        <source>Remove the running job?</source>
        <translation>Убрать выполняемое задание?</translation>
    </message>
    <message>
        <source>Its transcription will be stopped.</source>
        <translation>Его расшифровка будет остановлена.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Removes the running job from the list.</extracomment>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps the job running.</extracomment>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the install command to the clipboard.</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Closes the sheet while tools are still missing.</extracomment>
        <translation>&amp;Позже</translation>
    </message>
    <message>
        <source>Quorvel uses these free command-line tools.</source>
        <translation>Quorvel использует эти свободные программы командной строки.</translation>
    </message>
    <message>
        <source>— %1</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does.</extracomment>
        <translation>— %1</translation>
    </message>
    <message>
        <source>— %1, built in</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does. The tool came with Quorvel.</extracomment>
        <translation>— %1, входит в Quorvel</translation>
    </message>
    <message>
        <source>Installation log</source>
        <translation>Журнал установки</translation>
    </message>
    <message>
        <source>No terminal program was found. Copy the command and run it in a terminal.</source>
        <translation>Программа терминала не найдена. Скопируйте команду и выполните её в терминале.</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <extracomment>Looks for the tools again.</extracomment>
        <translation>Проверить &amp;снова</translation>
    </message>
    <message>
        <source>Open in a &amp;Terminal</source>
        <extracomment>Runs the install command in a terminal window.</extracomment>
        <translation>Открыть в &amp;терминале</translation>
    </message>
    <message>
        <source>Installing</source>
        <extracomment>The name screen readers give the progress of an installation.</extracomment>
        <translation>Установка</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Stops the installation that runs.</extracomment>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>&amp;Install for Me</source>
        <extracomment>Quorvel runs the install command itself.</extracomment>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Opens the Models window.</extracomment>
        <translation>&amp;Модели…</translation>
    </message>
    <message>
        <source>&amp;Use %1 (built in)</source>
        <extracomment>Makes the engine that came with Quorvel the one in use; %1 is its name, such as whisper.cpp.</extracomment>
        <translation>Перейти &amp;на %1</translation>
    </message>
    <message>
        <source>&amp;Use the Built-in Engine</source>
        <translation>Перейти &amp;на встроенный движок</translation>
    </message>
    <message>
        <source>Tools missing</source>
        <translation>Не хватает инструментов</translation>
    </message>
    <message>
        <source>All tools installed</source>
        <translation>Все инструменты установлены</translation>
    </message>
    <message>
        <source>Some tools need to be installed</source>
        <translation>Нужно установить некоторые инструменты</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Всё готово!</translation>
    </message>
    <message>
        <source>Not found in %1</source>
        <extracomment>%1 is the list of folders looked in, separated by colons as in PATH.</extracomment>
        <translation>Не найден в %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install. To keep %2, install it:</source>
        <extracomment>%1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.</extracomment>
        <translation>%1 входит в Quorvel, устанавливать ничего не нужно. Чтобы оставить %2, установите его:</translation>
    </message>
    <message>
        <source>&amp;Copied</source>
        <extracomment>The Copy button after the command was copied to the clipboard.</extracomment>
        <translation>С&amp;копировано</translation>
    </message>
    <message>
        <source>Neither PolicyKit&apos;s pkexec nor a terminal program was found. Copy the command and run it in a terminal as the administrator.</source>
        <translation>Не найдены ни pkexec из PolicyKit, ни программа терминала. Скопируйте команду и выполните её в терминале от имени администратора.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Closes the sheet once every tool is there.</extracomment>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Quorvel knows no way to install these here:</source>
        <translation>Quorvel не знает, как установить здесь эти программы:</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed. Run this in a terminal to install Homebrew and the tools:</source>
        <translation>Homebrew не установлен. Чтобы установить Homebrew и инструменты, выполните в терминале:</translation>
    </message>
    <message>
        <source>Run this in a terminal:</source>
        <translation>Выполните в терминале:</translation>
    </message>
    <message>
        <source>Install automatically with Homebrew, or run this in a terminal:</source>
        <translation>Установите автоматически через Homebrew или выполните в терминале:</translation>
    </message>
    <message>
        <source>Install for Me asks for the administrator&apos;s password. Or run this in a terminal:</source>
        <extracomment>&quot;Install for Me&quot; is the name of the sheet&apos;s button.</extracomment>
        <translation>Кнопка «Установить» запросит пароль администратора. Или выполните в терминале:</translation>
    </message>
    <message>
        <source>Install automatically, or run this in a terminal:</source>
        <translation>Установите автоматически или выполните в терминале:</translation>
    </message>
    <message>
        <source>The first use of %1 downloads the chosen model (75 MB – 3 GB).</source>
        <extracomment>%1 is the engine&apos;s program, such as faster-whisper.</extracomment>
        <translation>При первом запуске %1 скачает выбранную модель (75 МБ – 3 ГБ).</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no private folder for the instance socket; files opened later start another window</source>
        <translation>нет личной папки для сокета экземпляра; файлы, открытые позже, откроются в новом окне</translation>
    </message>
    <message>
        <source>cannot listen on %1; files opened later start another window</source>
        <extracomment>%1 is the socket&apos;s path.</extracomment>
        <translation>не удаётся прослушивать %1; файлы, открытые позже, откроются в новом окне</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>Waiting…</source>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>Downloading audio…</source>
        <translation>Скачивание звука…</translation>
    </message>
    <message>
        <source>Downloading model… %1 of %2</source>
        <extracomment>%1 is the size fetched so far, %2 the model file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>Скачивание модели… %1 из %2</translation>
    </message>
    <message>
        <source>Downloading model…</source>
        <translation>Скачивание модели…</translation>
    </message>
    <message>
        <source>Converting to MP3…</source>
        <translation>Преобразование в MP3…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A job&apos;s stage: it has finished and its files are written</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s stage; %1 is why it failed</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>A job&apos;s stage: the user stopped it</extracomment>
        <translation>Отменено</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>As Whisper makes them</source>
        <extracomment>The subtitle-lines choice that keeps the engine&apos;s own line lengths.</extracomment>
        <translation>Как у Whisper</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>Subtitle lines of at most 42 characters.</extracomment>
        <translation>Короткие</translation>
    </message>
    <message>
        <source>Very short</source>
        <extracomment>Subtitle lines of at most 32 characters.</extracomment>
        <translation>Очень короткие</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation>
            <numerusform>%1: до %2 символов, %n строка</numerusform>
            <numerusform>%1: до %2 символов, %n строки</numerusform>
            <numerusform>%1: до %2 символов, %n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Press Return to close. </source>
        <extracomment>Printed in the terminal after the install script; the window closes on Return.</extracomment>
        <translation>Нажмите Enter, чтобы закрыть. </translation>
    </message>
</context>
<context>
    <name>TextPane</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Speech-to-text (faster-whisper)</source>
        <translation>Распознавание речи (faster-whisper)</translation>
    </message>
    <message>
        <source>Speech-to-text (whisper.cpp)</source>
        <translation>Распознавание речи (whisper.cpp)</translation>
    </message>
    <message>
        <source>Speech-to-text (OpenAI Whisper)</source>
        <translation>Распознавание речи (OpenAI Whisper)</translation>
    </message>
    <message>
        <source>Converts video to MP3</source>
        <translation>Преобразует видео в MP3</translation>
    </message>
    <message>
        <source>Downloads audio from video links</source>
        <translation>Скачивает звук по ссылкам на видео</translation>
    </message>
</context>
<context>
    <name>TranscriptCheck</name>
    <message>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <source>signal %1: %2</source>
        <extracomment>%1 is a signal&apos;s number, %2 the system&apos;s name for it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>сигнал %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 (the disk at %3 is full)</source>
        <extracomment>%1 is the job&apos;s folder, %2 what went wrong there, %3 where the disk is mounted</extracomment>
        <translation>Недостаточно места в %1: %2 (диск %3 заполнен)</translation>
    </message>
    <message>
        <source>%1 crashed (%2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>Аварийное завершение %1 (%2)</translation>
    </message>
    <message>
        <source>%1 crashed (%2); its last lines: %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it, %3 the program&apos;s last lines</extracomment>
        <translation>Аварийное завершение %1 (%2); последние строки вывода: %3</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 its exit status</extracomment>
        <translation>Сбой %1 (код выхода %2)</translation>
    </message>
    <message>
        <source>%1 came out empty</source>
        <extracomment>Why a full disk matters here; %1 is a file&apos;s name</extracomment>
        <translation>файл %1 оказался пустым</translation>
    </message>
    <message numerus="yes">
        <source>%1 heard %n segments but wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %n the segments with text it printed, %2 a file&apos;s name</extracomment>
        <translation>
            <numerusform>%1 распознал %n фрагмент, но записал пустой %2</numerusform>
            <numerusform>%1 распознал %n фрагмента, но записал пустой %2</numerusform>
            <numerusform>%1 распознал %n фрагментов, но записал пустой %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %2 a file&apos;s name</extracomment>
        <translation>%1 записал пустой %2</translation>
    </message>
    <message>
        <source>the transcript may be cut short</source>
        <extracomment>Why a full disk matters here</extracomment>
        <translation>расшифровка может быть обрезана</translation>
    </message>
</context>
<context>
    <name>TranscriptLoop</name>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends (&quot;12:34&quot;)</extracomment>
        <translation>
            <numerusform>Возможно, Whisper зациклился: «%1» повторяется %n раз с %2 до %3. Пропуск тишины, другая модель или другой движок могут дать лучший результат.</numerusform>
            <numerusform>Возможно, Whisper зациклился: «%1» повторяется %n раза с %2 до %3. Пропуск тишины, другая модель или другой движок могут дать лучший результат.</numerusform>
            <numerusform>Возможно, Whisper зациклился: «%1» повторяется %n раз с %2 до %3. Пропуск тишины, другая модель или другой движок могут дать лучший результат.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats within one line, %2 the line&apos;s time (&quot;03:10&quot;)</extracomment>
        <translation>
            <numerusform>Возможно, Whisper зациклился: «%1» повторяется %n раз в строке с отметкой %2. Пропуск тишины, другая модель или другой движок могут дать лучший результат.</numerusform>
            <numerusform>Возможно, Whisper зациклился: «%1» повторяется %n раза в строке с отметкой %2. Пропуск тишины, другая модель или другой движок могут дать лучший результат.</numerusform>
            <numerusform>Возможно, Whisper зациклился: «%1» повторяется %n раз в строке с отметкой %2. Пропуск тишины, другая модель или другой движок могут дать лучший результат.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptionStage</name>
    <message>
        <source>The model file %1 is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>Файл модели %1 непригоден: %2</translation>
    </message>
    <message>
        <source>The model file %1 is damaged and cannot be removed</source>
        <translation>Файл модели %1 повреждён, и его не удаётся удалить</translation>
    </message>
    <message>
        <source>The model file %1 fetched again is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>Заново скачанный файл модели %1 непригоден: %2</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the engine&apos;s name (&quot;whisper.cpp&quot;)</extracomment>
        <translation>%1 не установлен</translation>
    </message>
    <message>
        <source>The audio file %1 is not there any more</source>
        <translation>Аудиофайла %1 больше нет</translation>
    </message>
    <message>
        <source>%1 has no model called &quot;%2&quot;</source>
        <extracomment>%1 is the engine&apos;s name, %2 the model asked for</extracomment>
        <translation>У %1 нет модели «%2»</translation>
    </message>
    <message>
        <source>No voice-activity model beside %1: silence is transcribed too</source>
        <extracomment>%1 is the engine program&apos;s file name</extracomment>
        <translation>Рядом с %1 нет модели обнаружения речи: тишина тоже расшифровывается</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>The log&apos;s line once the files are written; %1 lists their names, %2 is their folder</extracomment>
        <translation>Сохранено в %2: %1</translation>
    </message>
</context>
<context>
    <name>UnknownEngineError</name>
    <message>
        <source>Unknown engine &quot;%1&quot;: use one of %2</source>
        <extracomment>%1 is the engine id given; %2 the ids there are, separated by commas</extracomment>
        <translation>Неизвестный движок «%1»: допустимые значения: %2</translation>
    </message>
</context>
<context>
    <name>WaitReason</name>
    <message>
        <source>Waiting for %1</source>
        <extracomment>A job&apos;s line while programs it needs are missing; %1 is their names (&quot;whisper and ffmpeg&quot;).</extracomment>
        <translation>Ожидание %1</translation>
    </message>
    <message>
        <source>Waiting for %1 — install it from Tools</source>
        <extracomment>%1 is the missing program&apos;s name (&quot;whisper&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Ожидание %1 — установите его через «Инструменты»</translation>
    </message>
    <message>
        <source>Waiting for %1 — install them from Tools</source>
        <extracomment>%1 is the missing programs&apos; names (&quot;whisper and ffmpeg&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Ожидание %1 — установите их через «Инструменты»</translation>
    </message>
</context>
<context>
    <name>WhisperCppEngine</name>
    <message>
        <source>whisper.cpp — fastest on CPU</source>
        <extracomment>The engine picker&apos;s entry; &quot;whisper.cpp&quot; is a program&apos;s name</extracomment>
        <translation>whisper.cpp — самый быстрый на процессоре</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>%1 (the engine setting).</source>
        <extracomment>%1 says which engine id is unknown and which ones there are.</extracomment>
        <translation>%1 (настройка движка).</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: use %2 (the Also save setting), or --format.</source>
        <extracomment>%1 is the stored format id, %2 the formats&apos; ids; &quot;Also save&quot; is the setting&apos;s name in the window.</extracomment>
        <translation>Неизвестный формат «%1»: используйте %2 (настройка «Также сохранять») или --format.</translation>
    </message>
</context>
</TS>
