<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation>关于 Quorvel</translation>
    </message>
    <message>
        <source>Turns the speech in video and audio into text.</source>
        <translation>将视频和音频中的语音转为文字。</translation>
    </message>
    <message>
        <source>Engine in use</source>
        <extracomment>A heading: the speech-to-text engine the window uses now.</extracomment>
        <translation>当前使用的引擎</translation>
    </message>
    <message>
        <source>&amp;Tools found</source>
        <extracomment>A heading over the list of outside programs and where each was found.</extracomment>
        <translation>已找到的工具(&amp;T)</translation>
    </message>
    <message>
        <source>Tools found</source>
        <translation>已找到的工具</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is Quorvel&apos;s version number, such as 0.1.0.</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>以 MIT 许可证发布的自由软件。</translation>
    </message>
    <message>
        <source>“%1”, an engine Quorvel does not know</source>
        <extracomment>%1 is the engine&apos;s id as the settings hold it.</extracomment>
        <translation>“%1”，Quorvel 无法识别的引擎</translation>
    </message>
    <message>
        <source>%1: %2 not found</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper; %2 its program, such as whisper.</extracomment>
        <translation>%1：未找到 %2</translation>
    </message>
    <message>
        <source>%1 (version not known)</source>
        <extracomment>%1 is the engine&apos;s program, such as whisper-cli, whose version cannot be read.</extracomment>
        <translation>%1（版本未知）</translation>
    </message>
    <message>
        <source>%1: %2, %3, the one that comes with Quorvel</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1：%2，%3，随 Quorvel 提供</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a program, such as ffmpeg; %2 where it was found.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <extracomment>%1 is a program, such as ffmpeg.</extracomment>
        <translation>%1：未找到</translation>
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
        <translation>转写完成</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>unknown engine &quot;%1&quot; in the settings.</source>
        <extracomment>%1 is the engine id stored in the settings.</extracomment>
        <translation>设置中的引擎“%1”未知。</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used; quorvel-cli downloads whisper.cpp&apos;s (--engine whisper-cpp).</source>
        <extracomment>%1 is an engine&apos;s name; the option stays as it is.</extracomment>
        <translation>%1 会在首次使用某个模型时自行下载；quorvel-cli 只下载 whisper.cpp 的模型（--engine whisper-cpp）。</translation>
    </message>
    <message>
        <source>the model %1 is already on disk.</source>
        <extracomment>%1 is a model&apos;s id, such as &quot;tiny&quot;.</extracomment>
        <translation>模型 %1 已在磁盘上。</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB</source>
        <extracomment>A model&apos;s download while its size is unknown: %1 is the file&apos;s name, %2 the megabytes so far.</extracomment>
        <translation>正在下载 %1：%2 MB</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB of %3 MB (%4%)</source>
        <extracomment>A model&apos;s download: %1 is the file&apos;s name, %2 and %3 the megabytes so far and in all, %4 the percentage.</extracomment>
        <translation>正在下载 %1：%2 MB / %3 MB（%4%）</translation>
    </message>
    <message>
        <source>the download was stopped; the next one resumes it.</source>
        <translation>下载已停止；下次下载时将继续。</translation>
    </message>
    <message>
        <source>%1 has no model %2.</source>
        <extracomment>%1 is an engine&apos;s name, %2 a model&apos;s id.</extracomment>
        <translation>%1 没有模型 %2。</translation>
    </message>
    <message>
        <source>the model %1 of %2 is not on disk.</source>
        <extracomment>%1 is a model&apos;s id, %2 an engine&apos;s name.</extracomment>
        <translation>%2 的模型 %1 不在磁盘上。</translation>
    </message>
    <message>
        <source>the model %1 is another program&apos;s file, used where it is; delete it there: %2</source>
        <extracomment>%1 is a model&apos;s id, %2 the file&apos;s path.</extracomment>
        <translation>模型 %1 是其他程序的文件，在原位置使用；请在那里删除它：%2</translation>
    </message>
    <message>
        <source>the model %1 is being downloaded; stop that download first.</source>
        <extracomment>%1 is a model&apos;s id.</extracomment>
        <translation>模型 %1 正在下载；请先停止该下载。</translation>
    </message>
    <message>
        <source>Deleted %1 (%2)</source>
        <extracomment>%1 is the deleted file&apos;s or folder&apos;s path, %2 its size (&quot;466 MB&quot;).</extracomment>
        <translation>已删除 %1（%2）</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1请尝试执行“%2”。</translation>
    </message>
    <message>
        <source>unknown engine &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the engines&apos; ids (they stay as they are).</extracomment>
        <translation>未知引擎“%1”；请使用以下之一：%2。</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the models&apos; ids (they stay as they are).</extracomment>
        <translation>未知模型“%1”；请使用以下之一：%2。</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; use auto or a code such as en, de or ja.</source>
        <extracomment>%1 is what the user gave; &quot;auto&quot;, &quot;en&quot;, &quot;de&quot; and &quot;ja&quot; are values of the option and stay as they are.</extracomment>
        <translation>未知语言“%1”；请使用 auto 或语言代码，例如 en、de 或 ja。</translation>
    </message>
    <message>
        <source>unknown subtitle lines &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the choices&apos; ids (they stay as they are).</extracomment>
        <translation>未知的字幕行选项“%1”；请使用以下之一：%2。</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; use one or more of %2.</source>
        <extracomment>%1 is what the user gave, %2 the formats&apos; ids (they stay as they are).</extracomment>
        <translation>未知格式“%1”；请使用以下一个或多个：%2。</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; --vad works with --engine whisper-cpp or --engine faster-whisper.</source>
        <extracomment>%1 is an engine&apos;s name; the options stay as they are.</extracomment>
        <translation>%1 无法跳过静音；--vad 仅适用于 --engine whisper-cpp 或 --engine faster-whisper。</translation>
    </message>
    <message>
        <source>no output folder is given: --output is empty.</source>
        <translation>未指定输出文件夹。</translation>
    </message>
    <message>
        <source>unknown user &quot;%1&quot; in the output folder &quot;%2&quot;.</source>
        <extracomment>%1 is the user name after &quot;~&quot;, %2 the folder as given.</extracomment>
        <translation>输出文件夹“%2”中的用户“%1”不存在。</translation>
    </message>
    <message>
        <source>--models, --download-model and --delete-model go one at a time.</source>
        <extracomment>The options stay as they are.</extracomment>
        <translation>--models、--download-model 和 --delete-model 一次只能使用一个。</translation>
    </message>
    <message>
        <source>a model option takes no file or link.</source>
        <translation>模型选项不接受文件或链接。</translation>
    </message>
    <message>
        <source>--%1 is for jobs, not for a model option.</source>
        <extracomment>%1 is an option&apos;s name, such as &quot;language&quot;.</extracomment>
        <translation>--%1 用于任务，不能与模型选项一起使用。</translation>
    </message>
    <message>
        <source>no file or link given. Try &apos;%1&apos;.</source>
        <extracomment>%1 is the command that shows the help.</extracomment>
        <translation>未指定文件或链接。请尝试执行“%1”。</translation>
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
        <translation>语言：%1</translation>
    </message>
</context>
<context>
    <name>CliRunner</name>
    <message numerus="yes">
        <source>Missing tools: %1.</source>
        <extracomment>%1 lists the programs&apos; names: &quot;ffmpeg and yt-dlp&quot;; the count is how many there are.</extracomment>
        <translation>
            <numerusform>缺少工具：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install: run again with --engine %2.</source>
        <extracomment>%1 is the engine&apos;s name, %2 its id for the option, which stays as it is.</extracomment>
        <translation>%1 随 Quorvel 提供，无需安装：请使用 --engine %2 重新运行。</translation>
    </message>
    <message numerus="yes">
        <source>Or install them with:</source>
        <extracomment>Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.</extracomment>
        <translation>
            <numerusform>或者使用以下命令安装：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install them with:</source>
        <extracomment>Leads to the install command, on the next line.</extracomment>
        <translation>
            <numerusform>请使用以下命令安装：</numerusform>
        </translation>
    </message>
    <message>
        <source>Looked in the login shell&apos;s PATH, then this program&apos;s PATH, then the usual install folders:</source>
        <translation>已依次在登录 shell 的 PATH、本程序的 PATH 以及常用安装文件夹中查找：</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1请尝试执行“%2”。</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Jobs and details</source>
        <translation>任务和详情</translation>
    </message>
    <message>
        <source>Job list width</source>
        <extracomment>The handle between the job list and the detail, as a screen reader names it.</extracomment>
        <translation>任务列表宽度</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The link field&apos;s icon, as a screen reader names it.</extracomment>
        <translation>链接</translation>
    </message>
    <message>
        <source>Paste a video link (YouTube, Vimeo, X, …)</source>
        <translation>粘贴视频链接（YouTube、Vimeo、X 等）</translation>
    </message>
    <message>
        <source>Video link</source>
        <translation>视频链接</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <extracomment>The button that adds the link in the field as a job.</extracomment>
        <translation>转写</translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <extracomment>The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).</extracomment>
        <translation>引擎(&amp;N)</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>管理模型…</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <extracomment>The speech model the engine uses (tiny, base, small, …).</extracomment>
        <translation>模型(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The language spoken in the files.</extracomment>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Subtitles</source>
        <extracomment>How long the lines of the SRT and VTT subtitles are.</extracomment>
        <translation>字幕(&amp;S)</translation>
    </message>
    <message>
        <source>Subtitle lines</source>
        <translation>字幕行</translation>
    </message>
    <message>
        <source>T&amp;ranslate to English</source>
        <translation>翻译成英语(&amp;R)</translation>
    </message>
    <message>
        <source>Translate to English</source>
        <translation>翻译成英语</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>跳过静音(&amp;K)</translation>
    </message>
    <message>
        <source>Skip silence</source>
        <translation>跳过静音</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Save to:</source>
        <extracomment>Before the folder the files are written to.</extracomment>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Chooses another output folder.</extracomment>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the output folder in the file manager.</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Also save:</source>
        <extracomment>Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).</extracomment>
        <translation>同时保存：</translation>
    </message>
    <message>
        <source>Also save %1</source>
        <extracomment>A check box as a screen reader names it; %1 is a file format (&quot;JSON&quot;).</extracomment>
        <translation>同时保存 %1</translation>
    </message>
    <message>
        <source>Waveform</source>
        <extracomment>The picture over &quot;Drop a file or paste a link to start&quot;, as a screen reader names it.</extracomment>
        <translation>波形</translation>
    </message>
    <message>
        <source>Drop a file or paste a link to start</source>
        <translation>拖放文件或粘贴链接即可开始</translation>
    </message>
    <message>
        <source>Leave out the stretches without speech, where an engine may otherwise repeat itself</source>
        <translation>跳过没有语音的片段，否则引擎可能在这些地方重复输出</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; %2 can</source>
        <extracomment>%1 is the chosen engine&apos;s name, %2 the names of those that can (&quot;whisper.cpp and faster-whisper&quot;).</extracomment>
        <translation>%1 无法跳过静音；%2 可以</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>Under &quot;Drop a file or paste a link to start&quot;: %1 is the files a job writes (&quot;MP3 · TXT · SRT&quot;).</extracomment>
        <translation>输出：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A model picker entry&apos;s note and download size: &quot;fastest, 75 MB&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A model picker entry: %1 is the model&apos;s name (&quot;base&quot;), %2 about it (&quot;fastest, 75 MB&quot;).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Choose a Folder to Transcribe</source>
        <translation>选择要转写的文件夹</translation>
    </message>
    <message>
        <source>Choose Where to Save</source>
        <translation>选择保存位置</translation>
    </message>
</context>
<context>
    <name>ConversionStage</name>
    <message>
        <source>The name of %1 cannot be read: it is not valid UTF-8</source>
        <translation>无法读取 %1 的名称：它不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>未找到文件：%1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a media file</source>
        <translation>%1 是命名管道，不是媒体文件</translation>
    </message>
    <message>
        <source>%1 is a device, not a media file</source>
        <translation>%1 是设备，不是媒体文件</translation>
    </message>
    <message>
        <source>%1 is a socket, not a media file</source>
        <translation>%1 是套接字，不是媒体文件</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of audio; %1 is a number of seconds with one decimal</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>ffmpeg is not installed</source>
        <translation>未安装 ffmpeg</translation>
    </message>
    <message>
        <source>Not enough space in %1</source>
        <translation>%1 中空间不足</translation>
    </message>
    <message>
        <source>The file was still being written</source>
        <translation>该文件仍在写入中</translation>
    </message>
    <message>
        <source>ffmpeg failed (exit code %1). Does the file contain audio?</source>
        <translation>ffmpeg 失败（退出代码 %1）。该文件是否包含音频？</translation>
    </message>
    <message>
        <source>ffmpeg left an empty MP3 in %1</source>
        <translation>ffmpeg 在 %1 中留下了空的 MP3</translation>
    </message>
    <message>
        <source>The MP3 in %1 holds only %2 of the %3 of audio: it was cut short</source>
        <extracomment>%1 is a folder, %2 the MP3&apos;s length and %3 the length that was converted (&quot;12.0 s&quot;)</extracomment>
        <translation>%1 中的 MP3 只包含 %3 音频中的 %2：它被截断了</translation>
    </message>
    <message>
        <source>Could not name the MP3 %1: %2</source>
        <translation>无法将 MP3 命名为 %1：%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>已保存 %1</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <comment>notification</comment>
        <extracomment>A desktop notification&apos;s button: selects the job and brings the window forward.</extracomment>
        <translation>打开</translation>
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
        <translation>完成：%1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation>失败：%1</translation>
    </message>
</context>
<context>
    <name>DownloadStage</name>
    <message>
        <source>Could not move the download into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>无法将下载的文件移动到 %1：%2</translation>
    </message>
    <message>
        <source>yt-dlp is not installed</source>
        <translation>未安装 yt-dlp</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>yt-dlp 失败（退出代码 %1）</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose Files…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Media files</source>
        <extracomment>The drop box&apos;s picture, as a screen reader names it.</extracomment>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>Drop video or audio files here</source>
        <translation>将视频或音频文件拖放到这里</translation>
    </message>
    <message>
        <source>They&apos;re converted to MP3, then transcribed with %1.</source>
        <extracomment>%1 is the speech engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>文件会先转换为 MP3，再用 %1 转写。</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <extracomment>A file dialog&apos;s filter; %1 and %2 are the patterns of the video and the audio files. The dialog reads the patterns from the parentheses at the end: keep them there.</extracomment>
        <translation>视频和音频文件 (%1 %2)</translation>
    </message>
    <message>
        <source>Video files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp4 *.mkv …&quot;).</extracomment>
        <translation>视频文件 (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp3 *.wav …&quot;).</extracomment>
        <translation>音频文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it is.</extracomment>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder chosen in the dialog.</extracomment>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>Could not create the folder &quot;%1&quot;: %2</source>
        <translation>无法创建文件夹“%1”：%2</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in text</source>
        <translation>在文本中查找</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The find bar&apos;s field, as a screen reader names it.</extracomment>
        <translation>查找</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>上一个匹配项（Shift+F3）</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>上一个匹配项</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>下一个匹配项（F3）</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>下一个匹配项</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button that closes the find bar.</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>关闭查找栏（Esc）</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>关闭查找</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The current match and how many there are: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How many matches there are, before one is the current match.</extracomment>
        <translation>
            <numerusform>%n 个匹配项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Each becomes a job in the queue.</source>
        <extracomment>Each of the folder&apos;s files.</extracomment>
        <translation>每个文件都会成为队列中的一个任务。</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the folder&apos;s files as jobs.</extracomment>
        <translation>添加</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>要从“%1”添加 %Ln 个文件吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>%1 and %2 could not be read in “%3”</source>
        <extracomment>%1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the folder&apos;s name.</extracomment>
        <translation>“%3”中有 %1 和 %2 无法读取</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln 个文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>“%1”中有 %Ln 个文件无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>“%1”中有 %Ln 个文件夹无法读取</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Quorvel needs a graphical session; quorvel-cli works without one</source>
        <translation>Quorvel 需要图形会话；quorvel-cli 无需图形会话即可运行</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>The distribution&apos;s yt-dlp often lags behind the video sites, so it may fail on them. For the newest yt-dlp, in your own folder instead:</source>
        <translation>发行版自带的 yt-dlp 常常跟不上视频网站的变化，因此可能无法使用。若要改为在您自己的文件夹中安装最新的 yt-dlp：</translation>
    </message>
    <message>
        <source>Or with Homebrew:</source>
        <extracomment>Leads to a command that installs the missing tools with Homebrew instead.</extracomment>
        <translation>或者使用 Homebrew：</translation>
    </message>
    <message>
        <source>%1 has no package Quorvel knows of here; install it with your system&apos;s package manager or from its own site.</source>
        <extracomment>%1 is a program&apos;s name, such as whisper-cli.</extracomment>
        <translation>Quorvel 不知道此系统上有哪个软件包提供 %1；请使用系统的软件包管理器或从其官方网站安装。</translation>
    </message>
</context>
<context>
    <name>InstallScript</name>
    <message>
        <source>Installing tools for Quorvel…</source>
        <extracomment>Printed in the terminal before the install command runs.</extracomment>
        <translation>正在为 Quorvel 安装工具…</translation>
    </message>
    <message>
        <source>Finished. Return to Quorvel and click &apos;%1&apos;.</source>
        <extracomment>Printed in the terminal once the install command succeeded; %1 is the setup sheet&apos;s button.</extracomment>
        <translation>完成。请返回 Quorvel 并点击“%1”。</translation>
    </message>
    <message>
        <source>Failed: the command exited with code %1. Its messages above say why.</source>
        <extracomment>Printed in the terminal when the install command failed; %1 is its exit code.</extracomment>
        <translation>失败：命令已退出，代码为 %1。原因请见上方的消息。</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Stopped.</source>
        <extracomment>The install log&apos;s last line after the user stopped it.</extracomment>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The install log&apos;s last line: %1 is why it failed, a sentence of its own.</extracomment>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Finished.</source>
        <extracomment>The install log&apos;s last line after every command succeeded.</extracomment>
        <translation>完成。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is a program&apos;s name, such as pipx.</extracomment>
        <translation>未找到 %1。</translation>
    </message>
    <message>
        <source>the administrator&apos;s password was not given.</source>
        <translation>未提供管理员密码。</translation>
    </message>
    <message>
        <source>this user may not install as the administrator.</source>
        <translation>此用户无权以管理员身份安装。</translation>
    </message>
    <message>
        <source>%1 exited with code %2.</source>
        <extracomment>%1 is a program&apos;s name, %2 the number it exited with.</extracomment>
        <translation>%1 已退出，代码为 %2。</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>“%1” is not a link or a file</source>
        <extracomment>%1 is the text the user typed or pasted.</extracomment>
        <translation>“%1”不是链接或文件</translation>
    </message>
    <message>
        <source>No video or audio files in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>“%1”中没有视频或音频文件</translation>
    </message>
</context>
<context>
    <name>JobDetail</name>
    <message>
        <source>Transcript</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s transcript.</extracomment>
        <translation>转写文本</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s log.</extracomment>
        <translation>日志</translation>
    </message>
    <message>
        <source>· %1</source>
        <comment>progress</comment>
        <extracomment>In a job&apos;s stage line; %1 is its progress, such as 45%.</extracomment>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Open Tools…</source>
        <translation>打开工具…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Beside the warning of a loop in the transcript: selects the first repeated line.</extracomment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Open Tools</source>
        <translation>打开工具</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>MP3</source>
        <extracomment>The button that opens the job&apos;s audio file; the name of the file format.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <extracomment>Puts the whole transcript&apos;s text on the clipboard.</extracomment>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Copy SRT</source>
        <extracomment>Puts the SRT subtitles&apos; text on the clipboard; SRT is the file format&apos;s name.</extracomment>
        <translation>复制 SRT</translation>
    </message>
    <message>
        <source>Show the repeated line</source>
        <translation>显示重复的行</translation>
    </message>
    <message>
        <source>Select the first repeated line in the transcript</source>
        <translation>选中转写文本中第一处重复的行</translation>
    </message>
    <message>
        <source>Transcript or log</source>
        <translation>转写文本或日志</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A job&apos;s progress; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Waiting in queue…</source>
        <translation>正在队列中等待…</translation>
    </message>
    <message>
        <source>Preparing audio…</source>
        <translation>正在准备音频…</translation>
    </message>
    <message>
        <source>Fetching the speech model (only the first time)…</source>
        <translation>正在下载语音模型（仅首次）…</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>正在加载模型…</translation>
    </message>
    <message>
        <source>Loading %1 model…</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>正在加载 %1 模型…</translation>
    </message>
    <message>
        <source>Loading %1 model… (the first run downloads it)</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as faster-whisper, which fetches its model itself.</extracomment>
        <translation>正在加载 %1 模型…（首次运行时会下载）</translation>
    </message>
    <message>
        <source>Something went wrong — see the Log tab.</source>
        <extracomment>&quot;Log&quot; is the name of the tab that shows the job&apos;s log.</extracomment>
        <translation>出错了——请查看“日志”选项卡。</translation>
    </message>
    <message>
        <source>· Language: %1</source>
        <extracomment>In a job&apos;s stage line; %1 is the language the engine detected in the speech.</extracomment>
        <translation>· 语言：%1</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Clear Finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>No transcriptions</source>
        <extracomment>The picture over &quot;No transcriptions yet&quot;, as a screen reader names it.</extracomment>
        <translation>没有转写任务</translation>
    </message>
    <message>
        <source>No transcriptions yet</source>
        <translation>暂无转写任务</translation>
    </message>
    <message>
        <source>Jobs</source>
        <extracomment>The job list, as a screen reader names it.</extracomment>
        <translation>任务</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop this job.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run this failed or cancelled job again.</extracomment>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>打开转写文本(&amp;O)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take this job off the list.</extracomment>
        <translation>移除(&amp;M)</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <source>%1. %2</source>
        <extracomment>Read aloud for a job&apos;s row: %1 is its stage (&quot;Done&quot;), %2 the warning of a transcript that repeats itself.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>Read aloud for one of several jobs with the same title: %1 is the title, %2 the job&apos;s place among them, %3 how many there are (&quot;talk.mp4, 2 of 3&quot;).</extracomment>
        <translation>%1，第 %2 个，共 %3 个</translation>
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
        <translation>不存在用户“%1”</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <extracomment>The log&apos;s line for a job that failed; %1 is why</extracomment>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Auto-detect</source>
        <extracomment>The language picker&apos;s entry that lets the engine detect the spoken language.</extracomment>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tools</source>
        <extracomment>The toolbar button that opens the check of the programs Quorvel needs.</extracomment>
        <translation>工具</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, as its context menu shows it.</extracomment>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>显示工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation>添加文件(&amp;A)…</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>添加链接(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>打开输出文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>复制文本(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>查找(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>查找上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Jobs</source>
        <translation>任务(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop the selected job.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run the selected failed or cancelled job again.</extracomment>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take the selected job off the list.</extracomment>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;lear Finished</source>
        <translation>清除已完成(&amp;L)</translation>
    </message>
    <message>
        <source>Remove All &amp;Waiting</source>
        <translation>移除所有等待中的任务(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>打开转写文本(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Check Tools…</source>
        <translation>检查工具(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Menu item: opens the window for downloading and deleting speech models.</extracomment>
        <translation>模型(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>关于 Quorvel(&amp;A)</translation>
    </message>
    <message>
        <source>Check %1, ffmpeg and yt-dlp</source>
        <extracomment>Tooltip of the Tools button; %1 is the engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>检查 %1、ffmpeg 和 yt-dlp</translation>
    </message>
    <message>
        <source>Check ffmpeg and yt-dlp</source>
        <translation>检查 ffmpeg 和 yt-dlp</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fastest</source>
        <extracomment>What the model picker says of the smallest model.</extracomment>
        <translation>最快</translation>
    </message>
    <message>
        <source>fast &amp; accurate</source>
        <extracomment>What the model picker says of the turbo model.</extracomment>
        <translation>快速且准确</translation>
    </message>
    <message>
        <source>most accurate</source>
        <extracomment>What the model picker says of the largest model.</extracomment>
        <translation>最准确</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its header, after %n bytes</source>
        <extracomment>%n is the file&apos;s size</extracomment>
        <translation>
            <numerusform>文件在头部中断，仅有 %n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a whisper.cpp model file</source>
        <translation>这不是 whisper.cpp 模型文件</translation>
    </message>
    <message>
        <source>its header names %1 and %2 layers</source>
        <extracomment>%1 and %2 are the numbers of the model&apos;s audio and text layers</extracomment>
        <translation>其头部声明的层数为 %1 和 %2</translation>
    </message>
    <message>
        <source>it ends inside its vocabulary</source>
        <translation>文件在词表中中断</translation>
    </message>
    <message>
        <source>its filter bank has %1 × %2 values</source>
        <extracomment>%1 × %2 are the filter bank&apos;s dimensions as numbers</extracomment>
        <translation>其滤波器组有 %1 × %2 个值</translation>
    </message>
    <message>
        <source>it holds %1 of its %2 tensors</source>
        <extracomment>%1 is how many of the model&apos;s tensors the file holds, %2 how many it has</extracomment>
        <translation>它只包含 %2 个张量中的 %1 个</translation>
    </message>
    <message>
        <source>tensor %1 has a shape no model has</source>
        <extracomment>%1 is the number of a tensor in the file, from 1</extracomment>
        <translation>张量 %1 的形状不属于任何模型</translation>
    </message>
    <message>
        <source>its checksum is not the one it was fetched with</source>
        <translation>其校验和与下载时的不一致</translation>
    </message>
    <message>
        <source>The model file %1 is incomplete (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is incomplete</extracomment>
        <translation>模型文件 %1 不完整（%2）；Quorvel 将重新下载它</translation>
    </message>
    <message>
        <source>The model file %1 is damaged (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is damaged</extracomment>
        <translation>模型文件 %1 已损坏（%2）；Quorvel 将重新下载它</translation>
    </message>
</context>
<context>
    <name>ModelEntryText</name>
    <message>
        <source>on disk</source>
        <extracomment>A model&apos;s state: its files are on this computer</extracomment>
        <translation>已在磁盘上</translation>
    </message>
    <message>
        <source>partly downloaded (%1%)</source>
        <extracomment>A model&apos;s state; %1 is how far its download got, in percent</extracomment>
        <translation>部分已下载（%1%）</translation>
    </message>
    <message>
        <source>partly downloaded</source>
        <extracomment>A model&apos;s state: its download stopped part way</extracomment>
        <translation>部分已下载</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <extracomment>A model&apos;s state</extracomment>
        <translation>未下载</translation>
    </message>
    <message>
        <source>on disk from another program</source>
        <extracomment>A model&apos;s state: another program fetched it, and Quorvel uses it where it is</extracomment>
        <translation>已在磁盘上（来自其他程序）</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>A model&apos;s state: its checksum is being worked out</extracomment>
        <translation>正在校验</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte</extracomment>
        <translation>
            <numerusform>%n 字节</numerusform>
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
        <translation>没有足够的可用空间存放模型 %1：还需要 %2，而 %4 中仅剩 %3</translation>
    </message>
    <message>
        <source>Could not read the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>无法读取模型文件 %1：%2</translation>
    </message>
    <message>
        <source>The download stalled: nothing arrived for %1 s; the next try resumes it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>下载停滞：%1 秒内未收到任何数据；下次尝试时将继续下载</translation>
    </message>
    <message>
        <source>The model server sent more than the %1 the model %2 can have</source>
        <extracomment>%1 is a size (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>模型服务器发送的数据超过了模型 %2 可能的最大大小 %1</translation>
    </message>
    <message>
        <source>Could not put the model file in place at %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>无法将模型文件放到 %1：%2</translation>
    </message>
    <message>
        <source>Not enough space in %1 for the model %2 (the disk at %3 is full)</source>
        <extracomment>%1 is a folder, %2 the model&apos;s file name, %3 where the disk is mounted</extracomment>
        <translation>%1 中空间不足，无法存放模型 %2（%3 处的磁盘已满）</translation>
    </message>
    <message>
        <source>Could not write the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>无法写入模型文件 %1：%2</translation>
    </message>
    <message>
        <source>The model server sent %1 compressed (%2); Quorvel takes model files only as they are</source>
        <extracomment>%1 is the model&apos;s file name, %2 the compression the server named (&quot;gzip&quot;)</extracomment>
        <translation>模型服务器以压缩形式（%2）发送了 %1；Quorvel 只接受未压缩的模型文件</translation>
    </message>
    <message>
        <source>The model server sent another part of %1 than the one asked for (%2)</source>
        <extracomment>%1 is the model&apos;s file name, %2 the range the server sent, as it wrote it</extracomment>
        <translation>模型服务器发送的 %1 片段与请求的不同（%2）</translation>
    </message>
    <message>
        <source>The model server states %1 for the model %2, which is at most %3</source>
        <extracomment>%1 and %3 are sizes (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>模型服务器声明模型 %2 的大小为 %1，但它最多只有 %3</translation>
    </message>
    <message>
        <source>The server cannot resume; fetching the whole file</source>
        <translation>服务器无法续传；将下载整个文件</translation>
    </message>
    <message>
        <source>The download is slow (%1 KB/s); it goes on</source>
        <extracomment>%1 is a whole number of kilobytes per second</extracomment>
        <translation>下载速度较慢（%1 KB/s），仍在继续</translation>
    </message>
    <message>
        <source>Could not download the model %1: the server answered %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the server&apos;s status and its words (&quot;404 Not Found&quot;)</extracomment>
        <translation>无法下载模型 %1：服务器返回 %2</translation>
    </message>
    <message>
        <source>Could not reach the model server: %1</source>
        <extracomment>%1 is the network&apos;s reason</extracomment>
        <translation>无法连接模型服务器：%1</translation>
    </message>
    <message>
        <source>The model download was cut off at %1 of %2; the next try resumes it</source>
        <extracomment>%1 is the size fetched, %2 the file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>模型下载在 %1 / %2 处中断；下次尝试时将继续下载</translation>
    </message>
    <message>
        <source>The model download was cut off at %1; the next try resumes it</source>
        <extracomment>%1 is the size fetched (&quot;12 MB&quot;)</extracomment>
        <translation>模型下载在 %1 处中断；下次尝试时将继续下载</translation>
    </message>
    <message>
        <source>Could not download the model %1: %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the network&apos;s reason</extracomment>
        <translation>无法下载模型 %1：%2</translation>
    </message>
    <message>
        <source>Could not lock the model file %1 in %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 a folder</extracomment>
        <translation>无法锁定 %2 中的模型文件 %1</translation>
    </message>
    <message>
        <source>Waiting for another download of %1</source>
        <extracomment>%1 is the model&apos;s file name</extracomment>
        <translation>正在等待 %1 的另一个下载</translation>
    </message>
    <message>
        <source>Using the model file of another program: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>正在使用其他程序的模型文件：%1</translation>
    </message>
    <message>
        <source>Another download fetched %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>另一个下载已获取 %1</translation>
    </message>
    <message>
        <source>Resuming at %1</source>
        <extracomment>%1 is the size already fetched (&quot;12 MB&quot;)</extracomment>
        <translation>从 %1 处继续</translation>
    </message>
    <message>
        <source>Fetching %1</source>
        <extracomment>%1 is the address fetched</extracomment>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>The server sent the wrong part of the file; starting over</source>
        <translation>服务器发送了错误的文件片段；将重新开始下载</translation>
    </message>
    <message>
        <source>The downloaded model is damaged (checksum mismatch)</source>
        <translation>下载的模型已损坏（校验和不匹配）</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>已保存 %1</translation>
    </message>
</context>
<context>
    <name>ModelFolderMove</name>
    <message>
        <source>Could not move %1 to %2: %3</source>
        <extracomment>%1 is a model file, %2 the folder it was to go to, %3 the system&apos;s reason</extracomment>
        <translation>无法将 %1 移动到 %2：%3</translation>
    </message>
</context>
<context>
    <name>ModelInventory</name>
    <message>
        <source>Could not delete %1</source>
        <translation>无法删除 %1</translation>
    </message>
</context>
<context>
    <name>ModelRefetchPrompt</name>
    <message>
        <source>Model File</source>
        <extracomment>The title of the questions about a damaged speech model file.</extracomment>
        <translation>模型文件</translation>
    </message>
    <message>
        <source>Fetch the model file again?</source>
        <translation>要重新下载模型文件吗？</translation>
    </message>
    <message>
        <source>Fetch Again</source>
        <extracomment>Removes the damaged model file and downloads it again.</extracomment>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves the model file and the failed jobs as they are.</extracomment>
        <translation>暂不</translation>
    </message>
    <message>
        <source>The model file %1 cannot be removed.</source>
        <extracomment>%1 is the model file&apos;s path.</extracomment>
        <translation>无法删除模型文件 %1。</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>it is not an address</source>
        <translation>这不是地址</translation>
    </message>
    <message>
        <source>it does not start with http:// or https://</source>
        <translation>它不是以 http:// 或 https:// 开头</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>它没有指定主机</translation>
    </message>
    <message>
        <source>it has a query (&quot;?&quot;), after which no file name can follow</source>
        <translation>它包含查询部分（“?”），其后不能再跟文件名</translation>
    </message>
    <message>
        <source>it has a fragment (&quot;#&quot;), after which no file name can follow</source>
        <translation>它包含片段（“#”），其后不能再跟文件名</translation>
    </message>
    <message>
        <source>%1 is not a usable address (&quot;%2&quot;): %3</source>
        <extracomment>%1 names where the address was set, %2 is the address, %3 why it is not usable</extracomment>
        <translation>%1 中的地址不可用（“%2”）：%3</translation>
    </message>
    <message>
        <source>The &quot;Download from&quot; address</source>
        <extracomment>Where the address was set: the Models window&apos;s &quot;Download from&quot; field</extracomment>
        <translation>“下载来源”字段</translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message>
        <source>Quorvel downloads whisper.cpp&apos;s models when a job needs one; download them here ahead of time. Files other programs downloaded are used where they are.</source>
        <translation>Quorvel 会在任务需要时下载 whisper.cpp 的模型；您也可以在这里提前下载。其他程序下载的文件会在原位置直接使用。</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used, into its cache; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper.</extracomment>
        <translation>%1 会在首次使用某个模型时自行将其下载到自己的缓存中；Quorvel 在这里显示和删除这些模型。</translation>
    </message>
    <message>
        <source>%1 downloads its own models into the Hugging Face cache the first time one is used; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as faster-whisper.</extracomment>
        <translation>%1 会在首次使用某个模型时自行将其下载到 Hugging Face 缓存中；Quorvel 在这里显示和删除这些模型。</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Downloads the selected model&apos;s file.</extracomment>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the question and leaves everything as it is.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Models</source>
        <extracomment>The window&apos;s title: the speech models on disk.</extracomment>
        <translation>模型</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <extracomment>The speech-to-text engine whose models the window shows.</extracomment>
        <translation>引擎(&amp;N)：</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Model</source>
        <extracomment>A column header of the models table: the model&apos;s name.</extracomment>
        <translation>模型</translation>
    </message>
    <message>
        <source>File or folder</source>
        <extracomment>A column header of the models table: where the model is on disk.</extracomment>
        <translation>文件或文件夹</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column header of the models table: the model&apos;s size on disk or to download.</extracomment>
        <translation>大小</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A column header of the models table: downloaded, not downloaded, downloading…</extracomment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>取消下载(&amp;C)</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>删除(&amp;L)…</translation>
    </message>
    <message>
        <source>Download &amp;from:</source>
        <extracomment>Where whisper.cpp&apos;s models are downloaded from: the model repository or a mirror.</extracomment>
        <translation>下载来源(&amp;F)：</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>下载来源</translation>
    </message>
    <message>
        <source>The model repository (leave blank), or a mirror&apos;s folder address</source>
        <translation>模型仓库（留空），或镜像的文件夹地址</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <extracomment>Chooses another folder for the models.</extracomment>
        <translation>更改(&amp;H)…</translation>
    </message>
    <message>
        <source>Change the models folder</source>
        <translation>更改模型文件夹</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>folder</comment>
        <extracomment>Opens the models folder in the file manager.</extracomment>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open the models folder</source>
        <translation>打开模型文件夹</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <extracomment>Closes the Models window; the access key differs from the engine picker&apos;s.</extracomment>
        <translation>关闭(&amp;E)</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>删除</translation>
    </message>
    <message>
        <source>unknown size</source>
        <extracomment>Read by screen readers for a model whose size is not known.</extracomment>
        <translation>大小未知</translation>
    </message>
    <message>
        <source>waiting for another download</source>
        <extracomment>A model&apos;s state: another window or quorvel-cli downloads the same file.</extracomment>
        <translation>等待其他下载</translation>
    </message>
    <message>
        <source>downloading (%1)</source>
        <extracomment>A model&apos;s state; %1 is the size received so far, such as 12.5 MB.</extracomment>
        <translation>正在下载（%1）</translation>
    </message>
    <message>
        <source>downloading %1% (%2 of %3)</source>
        <extracomment>A model&apos;s state; %1 is the percentage done, %2 the size received, %3 the file&apos;s size.</extracomment>
        <translation>正在下载 %1%（%2 / %3）</translation>
    </message>
    <message>
        <source>%1 — not enough free space</source>
        <extracomment>%1 is a model&apos;s state, such as &quot;not downloaded&quot;.</extracomment>
        <translation>%1 — 可用空间不足</translation>
    </message>
    <message>
        <source>&amp;Resume Download</source>
        <extracomment>Goes on with a model&apos;s download that was stopped part of the way.</extracomment>
        <translation>继续下载(&amp;R)</translation>
    </message>
    <message>
        <source>Folder: %1 (%2 free)</source>
        <extracomment>%1 is the models folder, %2 the free space on its disk, such as 12.5 GB.</extracomment>
        <translation>文件夹：%1（可用 %2）</translation>
    </message>
    <message>
        <source>Folder: %1 (free space unknown)</source>
        <extracomment>%1 is the models folder.</extracomment>
        <translation>文件夹：%1（可用空间未知）</translation>
    </message>
    <message>
        <source>The download of %1 was stopped; Resume Download goes on from there.</source>
        <extracomment>%1 is the model, such as base.en; &quot;Resume Download&quot; is the name of a button.</extracomment>
        <translation>%1 的下载已停止；“继续下载”会从中断处接着下载。</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <extracomment>%1 is the model, such as base.en; %2 the reason.</extracomment>
        <translation>无法下载 %1：%2</translation>
    </message>
    <message>
        <source>%1 is downloaded.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 已下载。</translation>
    </message>
    <message>
        <source>%1 is being downloaded by another window or quorvel-cli; stop that first.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>另一个窗口或 quorvel-cli 正在下载 %1；请先停止该下载。</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Delete the model %1 (%2)?</source>
        <extracomment>%1 is the model, such as base.en; %2 its size, such as 142 MB.</extracomment>
        <translation>要删除模型 %1（%2）吗？</translation>
    </message>
    <message>
        <source>%1 will be deleted from the disk. A job that needs the model later will download it again.</source>
        <extracomment>%1 is the model&apos;s file or folder.</extracomment>
        <translation>%1 将从磁盘中删除。以后需要该模型的任务会重新下载它。</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes the model&apos;s file.</extracomment>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 已删除。</translation>
    </message>
    <message>
        <source>Choose a Folder for whisper.cpp&apos;s Models</source>
        <translation>选择存放 whisper.cpp 模型的文件夹</translation>
    </message>
    <message>
        <source>Move Models</source>
        <translation>移动模型</translation>
    </message>
    <message>
        <source>Move the models to the new folder?</source>
        <translation>要将模型移动到新文件夹吗？</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>Moves the model files to the new folder.</extracomment>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Leave Them</source>
        <extracomment>Leaves the model files in the old folder and uses the new one.</extracomment>
        <translation>保留原处(&amp;L)</translation>
    </message>
    <message>
        <source>Moving the models to %1…</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>正在将模型移动到 %1…</translation>
    </message>
    <message>
        <source>The models are in %1.</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>模型现位于 %1。</translation>
    </message>
    <message>
        <source>“%1” cannot be downloaded from: %2.</source>
        <extracomment>%1 is the address typed in &quot;Download from&quot;; %2 what is wrong with it.</extracomment>
        <translation>无法从“%1”下载：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation>
            <numerusform>%2 中的 %n 个文件（%1）可以移动到 %3。如果留在原处，它们将不再被使用，任务会重新下载所需的文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>%1 and %2</source>
        <comment>two names</comment>
        <extracomment>Two names: &quot;whisper and ffmpeg&quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>list of names</comment>
        <extracomment>Names before the last in a list of three or more: &quot;whisper, ffmpeg&quot; in &quot;whisper, ffmpeg and yt-dlp&quot;; %1 is the names so far, %2 the next one.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>end of a list of names</comment>
        <extracomment>The last name of a list of three or more: %1 is the names before it (&quot;whisper, ffmpeg&quot;), %2 the last (&quot;yt-dlp&quot;).</extracomment>
        <translation>%1 和 %2</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Show in Finder</source>
        <extracomment>A button: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>在 Finder 中显示</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>A button: shows the job&apos;s files in the file manager.</extracomment>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>&amp;Show in Finder</source>
        <extracomment>A menu item: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>在 Finder 中显示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Show in Folder</source>
        <extracomment>A menu item: shows the job&apos;s files in the file manager.</extracomment>
        <translation>在文件夹中显示(&amp;S)</translation>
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
        <translation>没有输出格式“%1”；可用的格式为 %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>无法保存 %1：%2</translation>
    </message>
</context>
<context>
    <name>PlaylistStage</name>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>yt-dlp 失败（退出代码 %1）</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation>
            <numerusform>%n 个等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation>
            <numerusform>%n 个等待中 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>剩余不到一分钟</translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>剩余约 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>剩余约 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>%1 hours and %2 minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>剩余约 %1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>How fast a job went: %1 is how many times faster than the audio plays (&quot;3.9&quot;).</extracomment>
        <translation>%1 倍实时速度</translation>
    </message>
    <message>
        <source>%1× slower than real time</source>
        <extracomment>How fast a job went: %1 is how many times slower than the audio plays (&quot;2.5&quot;).</extracomment>
        <translation>比实时慢 %1 倍</translation>
    </message>
    <message>
        <source>%1 of audio in %2 · %3</source>
        <extracomment>A done job: %1 is its audio&apos;s length, %2 how long the work took (both M:SS), %3 how fast that was.</extracomment>
        <translation>%1 音频，用时 %2 · %3</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>The running job will be cancelled.</source>
        <translation>正在运行的任务将被取消。</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>要退出 Quorvel 吗？</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps Quorvel running.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation>
            <numerusform>正在运行的任务将被取消，%n 个等待中的任务将被丢弃。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation>
            <numerusform>%n 个等待中的任务将被丢弃。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelApp</name>
    <message>
        <source>a running Quorvel did not take the files; it may be busy or stuck.</source>
        <translation>正在运行的 Quorvel 未接收这些文件；它可能正忙或已卡住。</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <source>Remove Job</source>
        <translation>移除任务</translation>
    </message>
    <message>
        <source>Remove the running job?</source>
        <translation>要移除正在运行的任务吗？</translation>
    </message>
    <message>
        <source>Its transcription will be stopped.</source>
        <translation>它的转写将被停止。</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Removes the running job from the list.</extracomment>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps the job running.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the install command to the clipboard.</extracomment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Closes the sheet while tools are still missing.</extracomment>
        <translation>稍后(&amp;L)</translation>
    </message>
    <message>
        <source>Quorvel uses these free command-line tools.</source>
        <translation>Quorvel 使用以下自由命令行工具。</translation>
    </message>
    <message>
        <source>— %1</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does.</extracomment>
        <translation>— %1</translation>
    </message>
    <message>
        <source>— %1, built in</source>
        <extracomment>After a tool&apos;s name; %1 says what the tool does. The tool came with Quorvel.</extracomment>
        <translation>— %1，内置</translation>
    </message>
    <message>
        <source>Installation log</source>
        <translation>安装日志</translation>
    </message>
    <message>
        <source>No terminal program was found. Copy the command and run it in a terminal.</source>
        <translation>未找到终端程序。请复制命令并在终端中运行。</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <extracomment>Looks for the tools again.</extracomment>
        <translation>再次检查(&amp;A)</translation>
    </message>
    <message>
        <source>Open in a &amp;Terminal</source>
        <extracomment>Runs the install command in a terminal window.</extracomment>
        <translation>在终端中打开(&amp;T)</translation>
    </message>
    <message>
        <source>Installing</source>
        <extracomment>The name screen readers give the progress of an installation.</extracomment>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Stops the installation that runs.</extracomment>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Install for Me</source>
        <extracomment>Quorvel runs the install command itself.</extracomment>
        <translation>自动安装(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Opens the Models window.</extracomment>
        <translation>模型(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Use %1 (built in)</source>
        <extracomment>Makes the engine that came with Quorvel the one in use; %1 is its name, such as whisper.cpp.</extracomment>
        <translation>使用 %1（内置）(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Use the Built-in Engine</source>
        <translation>使用内置引擎(&amp;U)</translation>
    </message>
    <message>
        <source>Tools missing</source>
        <translation>缺少工具</translation>
    </message>
    <message>
        <source>All tools installed</source>
        <translation>所有工具均已安装</translation>
    </message>
    <message>
        <source>Some tools need to be installed</source>
        <translation>需要安装一些工具</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>一切就绪！</translation>
    </message>
    <message>
        <source>Not found in %1</source>
        <extracomment>%1 is the list of folders looked in, separated by colons as in PATH.</extracomment>
        <translation>在 %1 中未找到</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>缺失</translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install. To keep %2, install it:</source>
        <extracomment>%1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.</extracomment>
        <translation>%1 随 Quorvel 提供，无需安装。若要继续使用 %2，请安装它：</translation>
    </message>
    <message>
        <source>&amp;Copied</source>
        <extracomment>The Copy button after the command was copied to the clipboard.</extracomment>
        <translation>已复制(&amp;C)</translation>
    </message>
    <message>
        <source>Neither PolicyKit&apos;s pkexec nor a terminal program was found. Copy the command and run it in a terminal as the administrator.</source>
        <translation>既未找到 PolicyKit 的 pkexec，也未找到终端程序。请复制命令，并以管理员身份在终端中运行。</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Closes the sheet once every tool is there.</extracomment>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>Quorvel knows no way to install these here:</source>
        <translation>Quorvel 不知道如何在此系统上安装以下程序：</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed. Run this in a terminal to install Homebrew and the tools:</source>
        <translation>未安装 Homebrew。请在终端中运行以下命令，安装 Homebrew 和这些工具：</translation>
    </message>
    <message>
        <source>Run this in a terminal:</source>
        <translation>请在终端中运行：</translation>
    </message>
    <message>
        <source>Install automatically with Homebrew, or run this in a terminal:</source>
        <translation>可以使用 Homebrew 自动安装，或在终端中运行：</translation>
    </message>
    <message>
        <source>Install for Me asks for the administrator&apos;s password. Or run this in a terminal:</source>
        <extracomment>&quot;Install for Me&quot; is the name of the sheet&apos;s button.</extracomment>
        <translation>“自动安装”会要求输入管理员密码。也可以在终端中运行：</translation>
    </message>
    <message>
        <source>Install automatically, or run this in a terminal:</source>
        <translation>可以自动安装，或在终端中运行：</translation>
    </message>
    <message>
        <source>The first use of %1 downloads the chosen model (75 MB – 3 GB).</source>
        <extracomment>%1 is the engine&apos;s program, such as faster-whisper.</extracomment>
        <translation>首次使用 %1 时会下载所选模型（75 MB – 3 GB）。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no private folder for the instance socket; files opened later start another window</source>
        <translation>没有用于实例套接字的私有文件夹；之后打开的文件将启动另一个窗口</translation>
    </message>
    <message>
        <source>cannot listen on %1; files opened later start another window</source>
        <extracomment>%1 is the socket&apos;s path.</extracomment>
        <translation>无法监听 %1；之后打开的文件将启动另一个窗口</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>Waiting…</source>
        <translation>等待中…</translation>
    </message>
    <message>
        <source>Downloading audio…</source>
        <translation>正在下载音频…</translation>
    </message>
    <message>
        <source>Downloading model… %1 of %2</source>
        <extracomment>%1 is the size fetched so far, %2 the model file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>正在下载模型… %1 / %2</translation>
    </message>
    <message>
        <source>Downloading model…</source>
        <translation>正在下载模型…</translation>
    </message>
    <message>
        <source>Converting to MP3…</source>
        <translation>正在转换为 MP3…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转写…</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A job&apos;s stage: it has finished and its files are written</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s stage; %1 is why it failed</extracomment>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <extracomment>A job&apos;s stage: the user stopped it</extracomment>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>As Whisper makes them</source>
        <extracomment>The subtitle-lines choice that keeps the engine&apos;s own line lengths.</extracomment>
        <translation>保持 Whisper 原样</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>Subtitle lines of at most 42 characters.</extracomment>
        <translation>短</translation>
    </message>
    <message>
        <source>Very short</source>
        <extracomment>Subtitle lines of at most 32 characters.</extracomment>
        <translation>很短</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation>
            <numerusform>%1：每行 %2 个字符，%n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Press Return to close. </source>
        <extracomment>Printed in the terminal after the install script; the window closes on Return.</extracomment>
        <translation>按回车键关闭。 </translation>
    </message>
</context>
<context>
    <name>TextPane</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Speech-to-text (faster-whisper)</source>
        <translation>语音转文字（faster-whisper）</translation>
    </message>
    <message>
        <source>Speech-to-text (whisper.cpp)</source>
        <translation>语音转文字（whisper.cpp）</translation>
    </message>
    <message>
        <source>Speech-to-text (OpenAI Whisper)</source>
        <translation>语音转文字（OpenAI Whisper）</translation>
    </message>
    <message>
        <source>Converts video to MP3</source>
        <translation>将视频转换为 MP3</translation>
    </message>
    <message>
        <source>Downloads audio from video links</source>
        <translation>从视频链接下载音频</translation>
    </message>
</context>
<context>
    <name>TranscriptCheck</name>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>signal %1: %2</source>
        <extracomment>%1 is a signal&apos;s number, %2 the system&apos;s name for it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>信号 %1：%2</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 (the disk at %3 is full)</source>
        <extracomment>%1 is the job&apos;s folder, %2 what went wrong there, %3 where the disk is mounted</extracomment>
        <translation>%1 中空间不足：%2（%3 处的磁盘已满）</translation>
    </message>
    <message>
        <source>%1 crashed (%2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>%1 崩溃（%2）</translation>
    </message>
    <message>
        <source>%1 crashed (%2); its last lines: %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it, %3 the program&apos;s last lines</extracomment>
        <translation>%1 崩溃（%2）；最后几行输出：%3</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 its exit status</extracomment>
        <translation>%1 失败（退出代码 %2）</translation>
    </message>
    <message>
        <source>%1 came out empty</source>
        <extracomment>Why a full disk matters here; %1 is a file&apos;s name</extracomment>
        <translation>%1 为空</translation>
    </message>
    <message numerus="yes">
        <source>%1 heard %n segments but wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %n the segments with text it printed, %2 a file&apos;s name</extracomment>
        <translation>
            <numerusform>%1 识别出 %n 个片段，却写入了空的 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %2 a file&apos;s name</extracomment>
        <translation>%1 写入了空的 %2</translation>
    </message>
    <message>
        <source>the transcript may be cut short</source>
        <extracomment>Why a full disk matters here</extracomment>
        <translation>转写文本可能不完整</translation>
    </message>
</context>
<context>
    <name>TranscriptLoop</name>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends (&quot;12:34&quot;)</extracomment>
        <translation>
            <numerusform>Whisper 可能陷入了循环：“%1”在 %2 到 %3 之间重复了 %n 次。跳过静音，或换用其他模型或引擎，效果可能会更好。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats within one line, %2 the line&apos;s time (&quot;03:10&quot;)</extracomment>
        <translation>
            <numerusform>Whisper 可能陷入了循环：“%1”在 %2 处的一行中重复了 %n 次。跳过静音，或换用其他模型或引擎，效果可能会更好。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptionStage</name>
    <message>
        <source>The model file %1 is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>模型文件 %1 不可用：%2</translation>
    </message>
    <message>
        <source>The model file %1 is damaged and cannot be removed</source>
        <translation>模型文件 %1 已损坏，且无法删除</translation>
    </message>
    <message>
        <source>The model file %1 fetched again is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>重新下载的模型文件 %1 不可用：%2</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the engine&apos;s name (&quot;whisper.cpp&quot;)</extracomment>
        <translation>未安装 %1</translation>
    </message>
    <message>
        <source>The audio file %1 is not there any more</source>
        <translation>音频文件 %1 已不存在</translation>
    </message>
    <message>
        <source>%1 has no model called &quot;%2&quot;</source>
        <extracomment>%1 is the engine&apos;s name, %2 the model asked for</extracomment>
        <translation>%1 没有名为“%2”的模型</translation>
    </message>
    <message>
        <source>No voice-activity model beside %1: silence is transcribed too</source>
        <extracomment>%1 is the engine program&apos;s file name</extracomment>
        <translation>%1 旁边没有语音活动检测模型：静音部分也会被转写</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>The log&apos;s line once the files are written; %1 lists their names, %2 is their folder</extracomment>
        <translation>已将 %1 保存到 %2</translation>
    </message>
</context>
<context>
    <name>UnknownEngineError</name>
    <message>
        <source>Unknown engine &quot;%1&quot;: use one of %2</source>
        <extracomment>%1 is the engine id given; %2 the ids there are, separated by commas</extracomment>
        <translation>未知引擎“%1”：请使用以下之一：%2</translation>
    </message>
</context>
<context>
    <name>WaitReason</name>
    <message>
        <source>Waiting for %1</source>
        <extracomment>A job&apos;s line while programs it needs are missing; %1 is their names (&quot;whisper and ffmpeg&quot;).</extracomment>
        <translation>正在等待 %1</translation>
    </message>
    <message>
        <source>Waiting for %1 — install it from Tools</source>
        <extracomment>%1 is the missing program&apos;s name (&quot;whisper&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>正在等待 %1——请在“工具”中安装</translation>
    </message>
    <message>
        <source>Waiting for %1 — install them from Tools</source>
        <extracomment>%1 is the missing programs&apos; names (&quot;whisper and ffmpeg&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>正在等待 %1——请在“工具”中安装</translation>
    </message>
</context>
<context>
    <name>WhisperCppEngine</name>
    <message>
        <source>whisper.cpp — fastest on CPU</source>
        <extracomment>The engine picker&apos;s entry; &quot;whisper.cpp&quot; is a program&apos;s name</extracomment>
        <translation>whisper.cpp — 在 CPU 上最快</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>%1 (the engine setting).</source>
        <extracomment>%1 says which engine id is unknown and which ones there are.</extracomment>
        <translation>%1（引擎设置）。</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: use %2 (the Also save setting), or --format.</source>
        <extracomment>%1 is the stored format id, %2 the formats&apos; ids; &quot;Also save&quot; is the setting&apos;s name in the window.</extracomment>
        <translation>未知格式“%1”：请使用 %2（“同时保存”设置），或使用 --format。</translation>
    </message>
</context>
</TS>
