<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvel</source>
        <translation>Sobre o Quorvel</translation>
    </message>
    <message>
        <source>Turns the speech in video and audio into text.</source>
        <translation>Transforma em texto a fala de vídeos e áudios.</translation>
    </message>
    <message>
        <source>Engine in use</source>
        <extracomment>A heading: the speech-to-text engine the window uses now.</extracomment>
        <translation>Motor em uso</translation>
    </message>
    <message>
        <source>&amp;Tools found</source>
        <extracomment>A heading over the list of outside programs and where each was found.</extracomment>
        <translation>Ferramentas &amp;encontradas</translation>
    </message>
    <message>
        <source>Tools found</source>
        <translation>Ferramentas encontradas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is Quorvel&apos;s version number, such as 0.1.0.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>“%1”, an engine Quorvel does not know</source>
        <extracomment>%1 is the engine&apos;s id as the settings hold it.</extracomment>
        <translation>“%1”, um motor que o Quorvel não conhece</translation>
    </message>
    <message>
        <source>%1: %2 not found</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper; %2 its program, such as whisper.</extracomment>
        <translation>%1: %2 não encontrado</translation>
    </message>
    <message>
        <source>%1 (version not known)</source>
        <extracomment>%1 is the engine&apos;s program, such as whisper-cli, whose version cannot be read.</extracomment>
        <translation>%1 (versão desconhecida)</translation>
    </message>
    <message>
        <source>%1: %2, %3, the one that comes with Quorvel</source>
        <extracomment>%1 is the engine&apos;s name, %2 its program and version, %3 the program&apos;s path.</extracomment>
        <translation>%1: %2, %3, o que vem com o Quorvel</translation>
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
        <translation>%1: não encontrado</translation>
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
        <translation>Transcrição concluída</translation>
    </message>
</context>
<context>
    <name>CliModels</name>
    <message>
        <source>unknown engine &quot;%1&quot; in the settings.</source>
        <extracomment>%1 is the engine id stored in the settings.</extracomment>
        <translation>motor desconhecido &quot;%1&quot; nas configurações.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used; quorvel-cli downloads whisper.cpp&apos;s (--engine whisper-cpp).</source>
        <extracomment>%1 is an engine&apos;s name; the option stays as it is.</extracomment>
        <translation>O %1 baixa os próprios modelos na primeira vez que cada um é usado; o quorvel-cli baixa os do whisper.cpp (--engine whisper-cpp).</translation>
    </message>
    <message>
        <source>the model %1 is already on disk.</source>
        <extracomment>%1 is a model&apos;s id, such as &quot;tiny&quot;.</extracomment>
        <translation>o modelo %1 já está no disco.</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB</source>
        <extracomment>A model&apos;s download while its size is unknown: %1 is the file&apos;s name, %2 the megabytes so far.</extracomment>
        <translation>Baixando %1: %2 MB</translation>
    </message>
    <message>
        <source>Downloading %1: %2 MB of %3 MB (%4%)</source>
        <extracomment>A model&apos;s download: %1 is the file&apos;s name, %2 and %3 the megabytes so far and in all, %4 the percentage.</extracomment>
        <translation>Baixando %1: %2 MB de %3 MB (%4%)</translation>
    </message>
    <message>
        <source>the download was stopped; the next one resumes it.</source>
        <translation>o download foi interrompido; o próximo vai retomá-lo.</translation>
    </message>
    <message>
        <source>%1 has no model %2.</source>
        <extracomment>%1 is an engine&apos;s name, %2 a model&apos;s id.</extracomment>
        <translation>%1 não tem o modelo %2.</translation>
    </message>
    <message>
        <source>the model %1 of %2 is not on disk.</source>
        <extracomment>%1 is a model&apos;s id, %2 an engine&apos;s name.</extracomment>
        <translation>o modelo %1 do %2 não está no disco.</translation>
    </message>
    <message>
        <source>the model %1 is another program&apos;s file, used where it is; delete it there: %2</source>
        <extracomment>%1 is a model&apos;s id, %2 the file&apos;s path.</extracomment>
        <translation>o modelo %1 é um arquivo de outro programa, usado onde está; exclua-o lá: %2</translation>
    </message>
    <message>
        <source>the model %1 is being downloaded; stop that download first.</source>
        <extracomment>%1 is a model&apos;s id.</extracomment>
        <translation>o modelo %1 está sendo baixado; interrompa esse download primeiro.</translation>
    </message>
    <message>
        <source>Deleted %1 (%2)</source>
        <extracomment>%1 is the deleted file&apos;s or folder&apos;s path, %2 its size (&quot;466 MB&quot;).</extracomment>
        <translation>Excluído: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Experimente &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>unknown engine &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the engines&apos; ids (they stay as they are).</extracomment>
        <translation>motor desconhecido &quot;%1&quot;; use um destes: %2.</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the models&apos; ids (they stay as they are).</extracomment>
        <translation>modelo desconhecido &quot;%1&quot;; use um destes: %2.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; use auto or a code such as en, de or ja.</source>
        <extracomment>%1 is what the user gave; &quot;auto&quot;, &quot;en&quot;, &quot;de&quot; and &quot;ja&quot; are values of the option and stay as they are.</extracomment>
        <translation>idioma desconhecido &quot;%1&quot;; use auto ou um código como en, de ou ja.</translation>
    </message>
    <message>
        <source>unknown subtitle lines &quot;%1&quot;; use one of %2.</source>
        <extracomment>%1 is what the user gave, %2 the choices&apos; ids (they stay as they are).</extracomment>
        <translation>valor de linhas de legenda desconhecido &quot;%1&quot;; use um destes: %2.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; use one or more of %2.</source>
        <extracomment>%1 is what the user gave, %2 the formats&apos; ids (they stay as they are).</extracomment>
        <translation>formato desconhecido &quot;%1&quot;; use um ou mais destes: %2.</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; --vad works with --engine whisper-cpp or --engine faster-whisper.</source>
        <extracomment>%1 is an engine&apos;s name; the options stay as they are.</extracomment>
        <translation>%1 não pode pular silêncio; --vad funciona com --engine whisper-cpp ou --engine faster-whisper.</translation>
    </message>
    <message>
        <source>no output folder is given: --output is empty.</source>
        <translation>o nome da pasta de saída está vazio.</translation>
    </message>
    <message>
        <source>unknown user &quot;%1&quot; in the output folder &quot;%2&quot;.</source>
        <extracomment>%1 is the user name after &quot;~&quot;, %2 the folder as given.</extracomment>
        <translation>usuário desconhecido &quot;%1&quot; na pasta de saída &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--models, --download-model and --delete-model go one at a time.</source>
        <extracomment>The options stay as they are.</extracomment>
        <translation>--models, --download-model e --delete-model devem ser usados um de cada vez.</translation>
    </message>
    <message>
        <source>a model option takes no file or link.</source>
        <translation>uma opção de modelo não aceita arquivo nem link.</translation>
    </message>
    <message>
        <source>--%1 is for jobs, not for a model option.</source>
        <extracomment>%1 is an option&apos;s name, such as &quot;language&quot;.</extracomment>
        <translation>--%1 é para tarefas, não para uma opção de modelo.</translation>
    </message>
    <message>
        <source>no file or link given. Try &apos;%1&apos;.</source>
        <extracomment>%1 is the command that shows the help.</extracomment>
        <translation>nenhum arquivo ou link informado. Experimente &apos;%1&apos;.</translation>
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
        <translation>idioma: %1</translation>
    </message>
</context>
<context>
    <name>CliRunner</name>
    <message numerus="yes">
        <source>Missing tools: %1.</source>
        <extracomment>%1 lists the programs&apos; names: &quot;ffmpeg and yt-dlp&quot;; the count is how many there are.</extracomment>
        <translation>
            <numerusform>Ferramenta ausente: %1.</numerusform>
            <numerusform>Ferramentas ausentes: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install: run again with --engine %2.</source>
        <extracomment>%1 is the engine&apos;s name, %2 its id for the option, which stays as it is.</extracomment>
        <translation>O %1 vem com o Quorvel, sem nada para instalar: execute novamente com --engine %2.</translation>
    </message>
    <message numerus="yes">
        <source>Or install them with:</source>
        <extracomment>Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.</extracomment>
        <translation>
            <numerusform>Ou instale o que falta com:</numerusform>
            <numerusform>Ou instale o que falta com:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install them with:</source>
        <extracomment>Leads to the install command, on the next line.</extracomment>
        <translation>
            <numerusform>Instale o que falta com:</numerusform>
            <numerusform>Instale o que falta com:</numerusform>
        </translation>
    </message>
    <message>
        <source>Looked in the login shell&apos;s PATH, then this program&apos;s PATH, then the usual install folders:</source>
        <translation>Foram procurados o PATH do shell de login, depois o PATH deste programa e depois as pastas de instalação habituais:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 Try &apos;%2&apos;.</source>
        <extracomment>After Qt&apos;s sentence (%1) on a bad option; %2 is the command that shows the help.</extracomment>
        <translation>%1 Experimente &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Jobs and details</source>
        <translation>Tarefas e detalhes</translation>
    </message>
    <message>
        <source>Job list width</source>
        <extracomment>The handle between the job list and the detail, as a screen reader names it.</extracomment>
        <translation>Largura da lista de tarefas</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The link field&apos;s icon, as a screen reader names it.</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <source>Paste a video link (YouTube, Vimeo, X, …)</source>
        <translation>Cole um link de vídeo (YouTube, Vimeo, X, …)</translation>
    </message>
    <message>
        <source>Video link</source>
        <translation>Link de vídeo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <extracomment>The button that adds the link in the field as a job.</extracomment>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>E&amp;ngine</source>
        <extracomment>The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).</extracomment>
        <translation>Mot&amp;or</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gerenciar modelos…</translation>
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
        <translation>&amp;Legendas</translation>
    </message>
    <message>
        <source>Subtitle lines</source>
        <translation>Linhas das legendas</translation>
    </message>
    <message>
        <source>T&amp;ranslate to English</source>
        <translation>T&amp;raduzir para o inglês</translation>
    </message>
    <message>
        <source>Translate to English</source>
        <translation>Traduzir para o inglês</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>&amp;Pular silêncio</translation>
    </message>
    <message>
        <source>Skip silence</source>
        <translation>Pular silêncio</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Save to:</source>
        <extracomment>Before the folder the files are written to.</extracomment>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Chooses another output folder.</extracomment>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the output folder in the file manager.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Also save:</source>
        <extracomment>Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).</extracomment>
        <translation>Salvar também:</translation>
    </message>
    <message>
        <source>Also save %1</source>
        <extracomment>A check box as a screen reader names it; %1 is a file format (&quot;JSON&quot;).</extracomment>
        <translation>Salvar também %1</translation>
    </message>
    <message>
        <source>Waveform</source>
        <extracomment>The picture over &quot;Drop a file or paste a link to start&quot;, as a screen reader names it.</extracomment>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Drop a file or paste a link to start</source>
        <translation>Solte um arquivo ou cole um link para começar</translation>
    </message>
    <message>
        <source>Leave out the stretches without speech, where an engine may otherwise repeat itself</source>
        <translation>Deixa de fora os trechos sem fala, nos quais o motor poderia começar a se repetir</translation>
    </message>
    <message>
        <source>%1 cannot skip silence; %2 can</source>
        <extracomment>%1 is the chosen engine&apos;s name, %2 the names of those that can (&quot;whisper.cpp and faster-whisper&quot;).</extracomment>
        <translation>%1 não pode pular silêncio; com %2 é possível</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <extracomment>Under &quot;Drop a file or paste a link to start&quot;: %1 is the files a job writes (&quot;MP3 · TXT · SRT&quot;).</extracomment>
        <translation>Saída: %1</translation>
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
        <translation>Escolher uma pasta para transcrever</translation>
    </message>
    <message>
        <source>Choose Where to Save</source>
        <translation>Escolher onde salvar</translation>
    </message>
</context>
<context>
    <name>ConversionStage</name>
    <message>
        <source>The name of %1 cannot be read: it is not valid UTF-8</source>
        <translation>Não é possível ler o nome de %1: não é UTF-8 válido</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a media file</source>
        <translation>%1 é um pipe nomeado, não um arquivo de mídia</translation>
    </message>
    <message>
        <source>%1 is a device, not a media file</source>
        <translation>%1 é um dispositivo, não um arquivo de mídia</translation>
    </message>
    <message>
        <source>%1 is a socket, not a media file</source>
        <translation>%1 é um soquete, não um arquivo de mídia</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of audio; %1 is a number of seconds with one decimal</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>ffmpeg is not installed</source>
        <translation>O ffmpeg não está instalado</translation>
    </message>
    <message>
        <source>Not enough space in %1</source>
        <translation>Espaço insuficiente em %1</translation>
    </message>
    <message>
        <source>The file was still being written</source>
        <translation>O arquivo ainda estava sendo gravado</translation>
    </message>
    <message>
        <source>ffmpeg failed (exit code %1). Does the file contain audio?</source>
        <translation>O ffmpeg falhou (código de saída %1). O arquivo contém áudio?</translation>
    </message>
    <message>
        <source>ffmpeg left an empty MP3 in %1</source>
        <translation>O ffmpeg deixou um MP3 vazio em %1</translation>
    </message>
    <message>
        <source>The MP3 in %1 holds only %2 of the %3 of audio: it was cut short</source>
        <extracomment>%1 is a folder, %2 the MP3&apos;s length and %3 the length that was converted (&quot;12.0 s&quot;)</extracomment>
        <translation>O MP3 em %1 contém só %2 dos %3 de áudio: ficou incompleto</translation>
    </message>
    <message>
        <source>Could not name the MP3 %1: %2</source>
        <translation>Não foi possível dar ao MP3 o nome %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Salvo: %1</translation>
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
        <translation>Concluído: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A desktop notification&apos;s title; %1 is the job&apos;s title, such as talk.mp4.</extracomment>
        <translation>Falhou: %1</translation>
    </message>
</context>
<context>
    <name>DownloadStage</name>
    <message>
        <source>Could not move the download into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível mover o download para %1: %2</translation>
    </message>
    <message>
        <source>yt-dlp is not installed</source>
        <translation>O yt-dlp não está instalado</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>O yt-dlp falhou (código de saída %1)</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Choose Files…</source>
        <translation>Escolher arquivos…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Media files</source>
        <extracomment>The drop box&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Arquivos de mídia</translation>
    </message>
    <message>
        <source>Drop video or audio files here</source>
        <translation>Solte aqui arquivos de vídeo ou áudio</translation>
    </message>
    <message>
        <source>They&apos;re converted to MP3, then transcribed with %1.</source>
        <extracomment>%1 is the speech engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Eles são convertidos em MP3 e depois transcritos com o %1.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <extracomment>A file dialog&apos;s filter; %1 and %2 are the patterns of the video and the audio files. The dialog reads the patterns from the parentheses at the end: keep them there.</extracomment>
        <translation>Arquivos de vídeo e áudio (%1 %2)</translation>
    </message>
    <message>
        <source>Video files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp4 *.mkv …&quot;).</extracomment>
        <translation>Arquivos de vídeo (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the patterns of the files (&quot;*.mp3 *.wav …&quot;).</extracomment>
        <translation>Arquivos de áudio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder chosen in the dialog.</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>Could not create the folder &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar a pasta “%1”: %2</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in text</source>
        <translation>Localizar no texto</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The find bar&apos;s field, as a screen reader names it.</extracomment>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Ocorrência anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Ocorrência anterior</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Próxima ocorrência (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Próxima ocorrência</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button that closes the find bar.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fechar a barra de pesquisa (Esc)</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Fechar a pesquisa</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhuma ocorrência</translation>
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
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Each becomes a job in the queue.</source>
        <extracomment>Each of the folder&apos;s files.</extracomment>
        <translation>Cada arquivo se torna uma tarefa na fila.</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the folder&apos;s files as jobs.</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>Adicionar %Ln arquivo de “%1”?</numerusform>
            <numerusform>Adicionar %Ln arquivos de “%1”?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>%1 and %2 could not be read in “%3”</source>
        <extracomment>%1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the folder&apos;s name.</extracomment>
        <translation>Não foi possível ler %1 e %2 em “%3”</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln pasta</numerusform>
            <numerusform>%Ln pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>Não foi possível ler %Ln arquivo em “%1”</numerusform>
            <numerusform>Não foi possível ler %Ln arquivos em “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>Não foi possível ler %Ln pasta em “%1”</numerusform>
            <numerusform>Não foi possível ler %Ln pastas em “%1”</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Quorvel needs a graphical session; quorvel-cli works without one</source>
        <translation>O Quorvel precisa de uma sessão gráfica; o quorvel-cli funciona sem ela</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>The distribution&apos;s yt-dlp often lags behind the video sites, so it may fail on them. For the newest yt-dlp, in your own folder instead:</source>
        <translation>O yt-dlp da distribuição costuma ficar atrás dos sites de vídeo e por isso pode falhar com eles. Para ter o yt-dlp mais recente, instale-o na sua pasta pessoal:</translation>
    </message>
    <message>
        <source>Or with Homebrew:</source>
        <extracomment>Leads to a command that installs the missing tools with Homebrew instead.</extracomment>
        <translation>Ou com o Homebrew:</translation>
    </message>
    <message>
        <source>%1 has no package Quorvel knows of here; install it with your system&apos;s package manager or from its own site.</source>
        <extracomment>%1 is a program&apos;s name, such as whisper-cli.</extracomment>
        <translation>O Quorvel não conhece nenhum pacote do %1 para este sistema; instale-o com o gerenciador de pacotes do sistema ou pelo site do programa.</translation>
    </message>
</context>
<context>
    <name>InstallScript</name>
    <message>
        <source>Installing tools for Quorvel…</source>
        <extracomment>Printed in the terminal before the install command runs.</extracomment>
        <translation>Instalando ferramentas para o Quorvel…</translation>
    </message>
    <message>
        <source>Finished. Return to Quorvel and click &apos;%1&apos;.</source>
        <extracomment>Printed in the terminal once the install command succeeded; %1 is the setup sheet&apos;s button.</extracomment>
        <translation>Concluído. Volte ao Quorvel e clique em “%1”.</translation>
    </message>
    <message>
        <source>Failed: the command exited with code %1. Its messages above say why.</source>
        <extracomment>Printed in the terminal when the install command failed; %1 is its exit code.</extracomment>
        <translation>Falha: o comando terminou com o código %1. As mensagens acima indicam o motivo.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Stopped.</source>
        <extracomment>The install log&apos;s last line after the user stopped it.</extracomment>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The install log&apos;s last line: %1 is why it failed, a sentence of its own.</extracomment>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>Finished.</source>
        <extracomment>The install log&apos;s last line after every command succeeded.</extracomment>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is a program&apos;s name, such as pipx.</extracomment>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>the administrator&apos;s password was not given.</source>
        <translation>a senha do administrador não foi informada.</translation>
    </message>
    <message>
        <source>this user may not install as the administrator.</source>
        <translation>este usuário não tem permissão para instalar como administrador.</translation>
    </message>
    <message>
        <source>%1 exited with code %2.</source>
        <extracomment>%1 is a program&apos;s name, %2 the number it exited with.</extracomment>
        <translation>%1 terminou com o código %2.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>“%1” is not a link or a file</source>
        <extracomment>%1 is the text the user typed or pasted.</extracomment>
        <translation>“%1” não é um link nem um arquivo</translation>
    </message>
    <message>
        <source>No video or audio files in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>Nenhum arquivo de vídeo ou áudio em “%1”</translation>
    </message>
</context>
<context>
    <name>JobDetail</name>
    <message>
        <source>Transcript</source>
        <extracomment>The tab, and the text area&apos;s name, of a job&apos;s transcript.</extracomment>
        <translation>Transcrição</translation>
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
        <translation>Abrir ferramentas…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Beside the warning of a loop in the transcript: selects the first repeated line.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Open Tools</source>
        <translation>Abrir ferramentas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Mostrar a linha repetida</translation>
    </message>
    <message>
        <source>Select the first repeated line in the transcript</source>
        <translation>Selecionar a primeira linha repetida da transcrição</translation>
    </message>
    <message>
        <source>Transcript or log</source>
        <translation>Transcrição ou registro</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A job&apos;s progress; %1 is a whole number from 0 to 100.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Waiting in queue…</source>
        <translation>Aguardando na fila…</translation>
    </message>
    <message>
        <source>Preparing audio…</source>
        <translation>Preparando o áudio…</translation>
    </message>
    <message>
        <source>Fetching the speech model (only the first time)…</source>
        <translation>Baixando o modelo de fala (só na primeira vez)…</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Carregando o modelo…</translation>
    </message>
    <message>
        <source>Loading %1 model…</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Carregando o modelo do %1…</translation>
    </message>
    <message>
        <source>Loading %1 model… (the first run downloads it)</source>
        <extracomment>%1 is the speech-to-text engine&apos;s name, such as faster-whisper, which fetches its model itself.</extracomment>
        <translation>Carregando o modelo do %1… (baixado na primeira execução)</translation>
    </message>
    <message>
        <source>Something went wrong — see the Log tab.</source>
        <extracomment>&quot;Log&quot; is the name of the tab that shows the job&apos;s log.</extracomment>
        <translation>Algo deu errado — veja a aba Registro.</translation>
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
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>Clear Finished</source>
        <translation>Limpar concluídas</translation>
    </message>
    <message>
        <source>No transcriptions</source>
        <extracomment>The picture over &quot;No transcriptions yet&quot;, as a screen reader names it.</extracomment>
        <translation>Nenhuma transcrição</translation>
    </message>
    <message>
        <source>No transcriptions yet</source>
        <translation>Ainda não há transcrições</translation>
    </message>
    <message>
        <source>Jobs</source>
        <extracomment>The job list, as a screen reader names it.</extracomment>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop this job.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run this failed or cancelled job again.</extracomment>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>&amp;Abrir transcrição</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take this job off the list.</extracomment>
        <translation>&amp;Remover</translation>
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
        <translation>não existe o usuário “%1”</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <extracomment>The log&apos;s line for a job that failed; %1 is why</extracomment>
        <translation>ERRO: %1</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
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
        <translation>Híndi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tools</source>
        <extracomment>The toolbar button that opens the check of the programs Quorvel needs.</extracomment>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, as its context menu shows it.</extracomment>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar barra de &amp;ferramentas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation>&amp;Adicionar arquivos…</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>Adicionar &amp;link</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Abrir a &amp;pasta de saída</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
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
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Localizar…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Jobs</source>
        <translation>&amp;Tarefas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Menu item: stop the selected job.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <extracomment>Menu item: run the selected failed or cancelled job again.</extracomment>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Menu item: take the selected job off the list.</extracomment>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>C&amp;lear Finished</source>
        <translation>&amp;Limpar concluídas</translation>
    </message>
    <message>
        <source>Remove All &amp;Waiting</source>
        <translation>Remover todas as tarefas em &amp;espera</translation>
    </message>
    <message>
        <source>&amp;Open Transcript</source>
        <translation>&amp;Abrir transcrição</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Check Tools…</source>
        <translation>&amp;Verificar ferramentas…</translation>
    </message>
    <message>
        <source>&amp;Models…</source>
        <extracomment>Menu item: opens the window for downloading and deleting speech models.</extracomment>
        <translation>&amp;Modelos…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel</source>
        <translation>&amp;Sobre o Quorvel</translation>
    </message>
    <message>
        <source>Check %1, ffmpeg and yt-dlp</source>
        <extracomment>Tooltip of the Tools button; %1 is the engine&apos;s name, such as whisper.cpp.</extracomment>
        <translation>Verificar %1, ffmpeg e yt-dlp</translation>
    </message>
    <message>
        <source>Check ffmpeg and yt-dlp</source>
        <translation>Verificar ffmpeg e yt-dlp</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fastest</source>
        <extracomment>What the model picker says of the smallest model.</extracomment>
        <translation>o mais rápido</translation>
    </message>
    <message>
        <source>fast &amp; accurate</source>
        <extracomment>What the model picker says of the turbo model.</extracomment>
        <translation>rápido e preciso</translation>
    </message>
    <message>
        <source>most accurate</source>
        <extracomment>What the model picker says of the largest model.</extracomment>
        <translation>o mais preciso</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its header, after %n bytes</source>
        <extracomment>%n is the file&apos;s size</extracomment>
        <translation>
            <numerusform>termina no meio do cabeçalho, após %n byte</numerusform>
            <numerusform>termina no meio do cabeçalho, após %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a whisper.cpp model file</source>
        <translation>não é um arquivo de modelo do whisper.cpp</translation>
    </message>
    <message>
        <source>its header names %1 and %2 layers</source>
        <extracomment>%1 and %2 are the numbers of the model&apos;s audio and text layers</extracomment>
        <translation>o cabeçalho indica %1 e %2 camadas</translation>
    </message>
    <message>
        <source>it ends inside its vocabulary</source>
        <translation>termina no meio do vocabulário</translation>
    </message>
    <message>
        <source>its filter bank has %1 × %2 values</source>
        <extracomment>%1 × %2 are the filter bank&apos;s dimensions as numbers</extracomment>
        <translation>o banco de filtros tem %1 × %2 valores</translation>
    </message>
    <message>
        <source>it holds %1 of its %2 tensors</source>
        <extracomment>%1 is how many of the model&apos;s tensors the file holds, %2 how many it has</extracomment>
        <translation>contém %1 dos seus %2 tensores</translation>
    </message>
    <message>
        <source>tensor %1 has a shape no model has</source>
        <extracomment>%1 is the number of a tensor in the file, from 1</extracomment>
        <translation>o tensor %1 tem uma forma que nenhum modelo tem</translation>
    </message>
    <message>
        <source>its checksum is not the one it was fetched with</source>
        <translation>a soma de verificação não é a mesma do download</translation>
    </message>
    <message>
        <source>The model file %1 is incomplete (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is incomplete</extracomment>
        <translation>O arquivo do modelo %1 está incompleto (%2); o Quorvel vai baixá-lo novamente</translation>
    </message>
    <message>
        <source>The model file %1 is damaged (%2); Quorvel will fetch it again</source>
        <extracomment>%1 is the model&apos;s file name, %2 why it is damaged</extracomment>
        <translation>O arquivo do modelo %1 está danificado (%2); o Quorvel vai baixá-lo novamente</translation>
    </message>
</context>
<context>
    <name>ModelEntryText</name>
    <message>
        <source>on disk</source>
        <extracomment>A model&apos;s state: its files are on this computer</extracomment>
        <translation>no disco</translation>
    </message>
    <message>
        <source>partly downloaded (%1%)</source>
        <extracomment>A model&apos;s state; %1 is how far its download got, in percent</extracomment>
        <translation>baixado em parte (%1%)</translation>
    </message>
    <message>
        <source>partly downloaded</source>
        <extracomment>A model&apos;s state: its download stopped part way</extracomment>
        <translation>baixado em parte</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <extracomment>A model&apos;s state</extracomment>
        <translation>não baixado</translation>
    </message>
    <message>
        <source>on disk from another program</source>
        <extracomment>A model&apos;s state: another program fetched it, and Quorvel uses it where it is</extracomment>
        <translation>no disco, de outro programa</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>A model&apos;s state: its checksum is being worked out</extracomment>
        <translation>verificando</translation>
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
        <translation>Espaço livre insuficiente para o modelo %1: são necessários mais %2, e há %3 livres em %4</translation>
    </message>
    <message>
        <source>Could not read the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível ler o arquivo do modelo %1: %2</translation>
    </message>
    <message>
        <source>The download stalled: nothing arrived for %1 s; the next try resumes it</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>O download travou: nada chegou durante %1 s; a próxima tentativa vai retomá-lo</translation>
    </message>
    <message>
        <source>The model server sent more than the %1 the model %2 can have</source>
        <extracomment>%1 is a size (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>O servidor de modelos enviou mais do que os %1 que o modelo %2 pode ter</translation>
    </message>
    <message>
        <source>Could not put the model file in place at %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível colocar o arquivo do modelo em %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1 for the model %2 (the disk at %3 is full)</source>
        <extracomment>%1 is a folder, %2 the model&apos;s file name, %3 where the disk is mounted</extracomment>
        <translation>Espaço insuficiente em %1 para o modelo %2 (o disco em %3 está cheio)</translation>
    </message>
    <message>
        <source>Could not write the model file %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar o arquivo do modelo %1: %2</translation>
    </message>
    <message>
        <source>The model server sent %1 compressed (%2); Quorvel takes model files only as they are</source>
        <extracomment>%1 is the model&apos;s file name, %2 the compression the server named (&quot;gzip&quot;)</extracomment>
        <translation>O servidor de modelos enviou %1 compactado (%2); o Quorvel só aceita arquivos de modelo sem compactação</translation>
    </message>
    <message>
        <source>The model server sent another part of %1 than the one asked for (%2)</source>
        <extracomment>%1 is the model&apos;s file name, %2 the range the server sent, as it wrote it</extracomment>
        <translation>O servidor de modelos enviou uma parte de %1 diferente da solicitada (%2)</translation>
    </message>
    <message>
        <source>The model server states %1 for the model %2, which is at most %3</source>
        <extracomment>%1 and %3 are sizes (&quot;600 MB&quot;), %2 the model&apos;s file name</extracomment>
        <translation>O servidor de modelos informa %1 para o modelo %2, que tem no máximo %3</translation>
    </message>
    <message>
        <source>The server cannot resume; fetching the whole file</source>
        <translation>O servidor não consegue retomar o download; baixando o arquivo inteiro</translation>
    </message>
    <message>
        <source>The download is slow (%1 KB/s); it goes on</source>
        <extracomment>%1 is a whole number of kilobytes per second</extracomment>
        <translation>O download está lento (%1 KB/s); ele continua</translation>
    </message>
    <message>
        <source>Could not download the model %1: the server answered %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the server&apos;s status and its words (&quot;404 Not Found&quot;)</extracomment>
        <translation>Não foi possível baixar o modelo %1: o servidor respondeu %2</translation>
    </message>
    <message>
        <source>Could not reach the model server: %1</source>
        <extracomment>%1 is the network&apos;s reason</extracomment>
        <translation>Não foi possível acessar o servidor de modelos: %1</translation>
    </message>
    <message>
        <source>The model download was cut off at %1 of %2; the next try resumes it</source>
        <extracomment>%1 is the size fetched, %2 the file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>O download do modelo foi interrompido em %1 de %2; a próxima tentativa vai retomá-lo</translation>
    </message>
    <message>
        <source>The model download was cut off at %1; the next try resumes it</source>
        <extracomment>%1 is the size fetched (&quot;12 MB&quot;)</extracomment>
        <translation>O download do modelo foi interrompido em %1; a próxima tentativa vai retomá-lo</translation>
    </message>
    <message>
        <source>Could not download the model %1: %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 the network&apos;s reason</extracomment>
        <translation>Não foi possível baixar o modelo %1: %2</translation>
    </message>
    <message>
        <source>Could not lock the model file %1 in %2</source>
        <extracomment>%1 is the model&apos;s file name, %2 a folder</extracomment>
        <translation>Não foi possível bloquear o arquivo do modelo %1 em %2</translation>
    </message>
    <message>
        <source>Waiting for another download of %1</source>
        <extracomment>%1 is the model&apos;s file name</extracomment>
        <translation>Aguardando outro download de %1</translation>
    </message>
    <message>
        <source>Using the model file of another program: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Usando o arquivo de modelo de outro programa: %1</translation>
    </message>
    <message>
        <source>Another download fetched %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Outro download baixou %1</translation>
    </message>
    <message>
        <source>Resuming at %1</source>
        <extracomment>%1 is the size already fetched (&quot;12 MB&quot;)</extracomment>
        <translation>Retomando a partir de %1</translation>
    </message>
    <message>
        <source>Fetching %1</source>
        <extracomment>%1 is the address fetched</extracomment>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>The server sent the wrong part of the file; starting over</source>
        <translation>O servidor enviou a parte errada do arquivo; recomeçando</translation>
    </message>
    <message>
        <source>The downloaded model is damaged (checksum mismatch)</source>
        <translation>O modelo baixado está danificado (a soma de verificação não confere)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>The log&apos;s line once a file is written; %1 is its path</extracomment>
        <translation>Salvo: %1</translation>
    </message>
</context>
<context>
    <name>ModelFolderMove</name>
    <message>
        <source>Could not move %1 to %2: %3</source>
        <extracomment>%1 is a model file, %2 the folder it was to go to, %3 the system&apos;s reason</extracomment>
        <translation>Não foi possível mover %1 para %2: %3</translation>
    </message>
</context>
<context>
    <name>ModelInventory</name>
    <message>
        <source>Could not delete %1</source>
        <translation>Não foi possível excluir %1</translation>
    </message>
</context>
<context>
    <name>ModelRefetchPrompt</name>
    <message>
        <source>Model File</source>
        <extracomment>The title of the questions about a damaged speech model file.</extracomment>
        <translation>Arquivo do modelo</translation>
    </message>
    <message>
        <source>Fetch the model file again?</source>
        <translation>Baixar o arquivo do modelo novamente?</translation>
    </message>
    <message>
        <source>Fetch Again</source>
        <extracomment>Removes the damaged model file and downloads it again.</extracomment>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves the model file and the failed jobs as they are.</extracomment>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>The model file %1 cannot be removed.</source>
        <extracomment>%1 is the model file&apos;s path.</extracomment>
        <translation>Não é possível excluir o arquivo do modelo %1.</translation>
    </message>
</context>
<context>
    <name>ModelStore</name>
    <message>
        <source>it is not an address</source>
        <translation>não é um endereço</translation>
    </message>
    <message>
        <source>it does not start with http:// or https://</source>
        <translation>não começa com http:// nem https://</translation>
    </message>
    <message>
        <source>it names no host</source>
        <translation>não indica nenhum servidor</translation>
    </message>
    <message>
        <source>it has a query (&quot;?&quot;), after which no file name can follow</source>
        <translation>tem uma consulta (&quot;?&quot;), depois da qual não pode vir nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>it has a fragment (&quot;#&quot;), after which no file name can follow</source>
        <translation>tem um fragmento (&quot;#&quot;), depois do qual não pode vir nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>%1 is not a usable address (&quot;%2&quot;): %3</source>
        <extracomment>%1 names where the address was set, %2 is the address, %3 why it is not usable</extracomment>
        <translation>%1 não é um endereço utilizável (“%2”): %3</translation>
    </message>
    <message>
        <source>The &quot;Download from&quot; address</source>
        <extracomment>Where the address was set: the Models window&apos;s &quot;Download from&quot; field</extracomment>
        <translation>O endereço de “Baixar de”</translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message>
        <source>Quorvel downloads whisper.cpp&apos;s models when a job needs one; download them here ahead of time. Files other programs downloaded are used where they are.</source>
        <translation>O Quorvel baixa os modelos do whisper.cpp quando uma tarefa precisa de um; aqui você pode baixá-los com antecedência. Os arquivos que outros programas baixaram são usados onde estão.</translation>
    </message>
    <message>
        <source>%1 downloads its own models the first time one is used, into its cache; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as OpenAI whisper.</extracomment>
        <translation>O %1 baixa os próprios modelos para o seu cache na primeira vez que cada um é usado; aqui o Quorvel os mostra e permite excluí-los.</translation>
    </message>
    <message>
        <source>%1 downloads its own models into the Hugging Face cache the first time one is used; Quorvel shows and deletes them here.</source>
        <extracomment>%1 is the engine&apos;s name, such as faster-whisper.</extracomment>
        <translation>O %1 baixa os próprios modelos para o cache do Hugging Face na primeira vez que cada um é usado; aqui o Quorvel os mostra e permite excluí-los.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <extracomment>Downloads the selected model&apos;s file.</extracomment>
        <translation>&amp;Baixar</translation>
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
        <translation>Arquivo ou pasta</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column header of the models table: the model&apos;s size on disk or to download.</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A column header of the models table: downloaded, not downloaded, downloading…</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Cancelar download</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>&amp;Excluir…</translation>
    </message>
    <message>
        <source>Download &amp;from:</source>
        <extracomment>Where whisper.cpp&apos;s models are downloaded from: the model repository or a mirror.</extracomment>
        <translation>Baixar &amp;de:</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Baixar de</translation>
    </message>
    <message>
        <source>The model repository (leave blank), or a mirror&apos;s folder address</source>
        <translation>O repositório de modelos (deixe em branco) ou o endereço da pasta de um espelho</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <extracomment>Chooses another folder for the models.</extracomment>
        <translation>Al&amp;terar…</translation>
    </message>
    <message>
        <source>Change the models folder</source>
        <translation>Alterar a pasta dos modelos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>folder</comment>
        <extracomment>Opens the models folder in the file manager.</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the models folder</source>
        <translation>Abrir a pasta dos modelos</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <extracomment>Closes the Models window; the access key differs from the engine picker&apos;s.</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the selected model&apos;s file, after asking.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>unknown size</source>
        <extracomment>Read by screen readers for a model whose size is not known.</extracomment>
        <translation>tamanho desconhecido</translation>
    </message>
    <message>
        <source>waiting for another download</source>
        <extracomment>A model&apos;s state: another window or quorvel-cli downloads the same file.</extracomment>
        <translation>aguardando outro download</translation>
    </message>
    <message>
        <source>downloading (%1)</source>
        <extracomment>A model&apos;s state; %1 is the size received so far, such as 12.5 MB.</extracomment>
        <translation>baixando (%1)</translation>
    </message>
    <message>
        <source>downloading %1% (%2 of %3)</source>
        <extracomment>A model&apos;s state; %1 is the percentage done, %2 the size received, %3 the file&apos;s size.</extracomment>
        <translation>baixando %1% (%2 de %3)</translation>
    </message>
    <message>
        <source>%1 — not enough free space</source>
        <extracomment>%1 is a model&apos;s state, such as &quot;not downloaded&quot;.</extracomment>
        <translation>%1 — espaço livre insuficiente</translation>
    </message>
    <message>
        <source>&amp;Resume Download</source>
        <extracomment>Goes on with a model&apos;s download that was stopped part of the way.</extracomment>
        <translation>&amp;Retomar download</translation>
    </message>
    <message>
        <source>Folder: %1 (%2 free)</source>
        <extracomment>%1 is the models folder, %2 the free space on its disk, such as 12.5 GB.</extracomment>
        <translation>Pasta: %1 (%2 livres)</translation>
    </message>
    <message>
        <source>Folder: %1 (free space unknown)</source>
        <extracomment>%1 is the models folder.</extracomment>
        <translation>Pasta: %1 (espaço livre desconhecido)</translation>
    </message>
    <message>
        <source>The download of %1 was stopped; Resume Download goes on from there.</source>
        <extracomment>%1 is the model, such as base.en; &quot;Resume Download&quot; is the name of a button.</extracomment>
        <translation>O download de %1 foi interrompido; “Retomar download” continua de onde parou.</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <extracomment>%1 is the model, such as base.en; %2 the reason.</extracomment>
        <translation>Não foi possível baixar %1: %2</translation>
    </message>
    <message>
        <source>%1 is downloaded.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 foi baixado.</translation>
    </message>
    <message>
        <source>%1 is being downloaded by another window or quorvel-cli; stop that first.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>Outra janela ou o quorvel-cli está baixando %1; interrompa esse download primeiro.</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Delete the model %1 (%2)?</source>
        <extracomment>%1 is the model, such as base.en; %2 its size, such as 142 MB.</extracomment>
        <translation>Excluir o modelo %1 (%2)?</translation>
    </message>
    <message>
        <source>%1 will be deleted from the disk. A job that needs the model later will download it again.</source>
        <extracomment>%1 is the model&apos;s file or folder.</extracomment>
        <translation>%1 será excluído do disco. Se uma tarefa precisar do modelo depois, ele será baixado novamente.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Deletes the model&apos;s file.</extracomment>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>%1 is deleted.</source>
        <extracomment>%1 is the model, such as base.en.</extracomment>
        <translation>%1 foi excluído.</translation>
    </message>
    <message>
        <source>Choose a Folder for whisper.cpp&apos;s Models</source>
        <translation>Escolher uma pasta para os modelos do whisper.cpp</translation>
    </message>
    <message>
        <source>Move Models</source>
        <translation>Mover modelos</translation>
    </message>
    <message>
        <source>Move the models to the new folder?</source>
        <translation>Mover os modelos para a nova pasta?</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>Moves the model files to the new folder.</extracomment>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Leave Them</source>
        <extracomment>Leaves the model files in the old folder and uses the new one.</extracomment>
        <translation>&amp;Deixá-los</translation>
    </message>
    <message>
        <source>Moving the models to %1…</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Movendo os modelos para %1…</translation>
    </message>
    <message>
        <source>The models are in %1.</source>
        <extracomment>%1 is the new models folder.</extracomment>
        <translation>Os modelos estão em %1.</translation>
    </message>
    <message>
        <source>“%1” cannot be downloaded from: %2.</source>
        <extracomment>%1 is the address typed in &quot;Download from&quot;; %2 what is wrong with it.</extracomment>
        <translation>Não é possível baixar de “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation>
            <numerusform>%n arquivo (%1) em %2 pode ser movido para %3. Se ficar onde está, não será mais usado, e as tarefas baixarão novamente o que precisarem.</numerusform>
            <numerusform>%n arquivos (%1) em %2 podem ser movidos para %3. Se ficarem onde estão, não serão mais usados, e as tarefas baixarão novamente o que precisarem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>%1 and %2</source>
        <comment>two names</comment>
        <extracomment>Two names: &quot;whisper and ffmpeg&quot;.</extracomment>
        <translation>%1 e %2</translation>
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
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Show in Finder</source>
        <extracomment>A button: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>A button: shows the job&apos;s files in the file manager.</extracomment>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>&amp;Show in Finder</source>
        <extracomment>A menu item: shows the job&apos;s files in the macOS file manager.</extracomment>
        <translation>&amp;Mostrar no Finder</translation>
    </message>
    <message>
        <source>&amp;Show in Folder</source>
        <extracomment>A menu item: shows the job&apos;s files in the file manager.</extracomment>
        <translation>&amp;Mostrar na pasta</translation>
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
        <translation>Não existe o formato de saída “%1”; os formatos são %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistStage</name>
    <message>
        <source>yt-dlp failed (exit code %1)</source>
        <translation>O yt-dlp falhou (código de saída %1)</translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation>
            <numerusform>%n em espera</numerusform>
            <numerusform>%n em espera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation>
            <numerusform>%n em espera · %1</numerusform>
            <numerusform>%n em espera · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>falta menos de um minuto</translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>falta cerca de %n min</numerusform>
            <numerusform>faltam cerca de %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>falta cerca de %n h</numerusform>
            <numerusform>faltam cerca de %n h</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>%1 hours and %2 minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>faltam cerca de %1 h %2 min</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <extracomment>How fast a job went: %1 is how many times faster than the audio plays (&quot;3.9&quot;).</extracomment>
        <translation>%1× tempo real</translation>
    </message>
    <message>
        <source>%1× slower than real time</source>
        <extracomment>How fast a job went: %1 is how many times slower than the audio plays (&quot;2.5&quot;).</extracomment>
        <translation>%1× mais lento que o tempo real</translation>
    </message>
    <message>
        <source>%1 of audio in %2 · %3</source>
        <extracomment>A done job: %1 is its audio&apos;s length, %2 how long the work took (both M:SS), %3 how fast that was.</extracomment>
        <translation>%1 de áudio em %2 · %3</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>The running job will be cancelled.</source>
        <translation>A tarefa em andamento será cancelada.</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
    <message>
        <source>Quit Quorvel?</source>
        <translation>Sair do Quorvel?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Keeps Quorvel running.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation>
            <numerusform>A tarefa em andamento será cancelada e %n tarefa em espera será descartada.</numerusform>
            <numerusform>A tarefa em andamento será cancelada e %n tarefas em espera serão descartadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation>
            <numerusform>%n tarefa em espera será descartada.</numerusform>
            <numerusform>%n tarefas em espera serão descartadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelApp</name>
    <message>
        <source>a running Quorvel did not take the files; it may be busy or stuck.</source>
        <translation>um Quorvel em execução não aceitou os arquivos; ele pode estar ocupado ou travado.</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmation</name>
    <message>
        <source>Remove Job</source>
        <translation>Remover tarefa</translation>
    </message>
    <message>
        <source>Remove the running job?</source>
        <translation>Remover a tarefa em andamento?</translation>
    </message>
    <message>
        <source>Its transcription will be stopped.</source>
        <translation>A transcrição será interrompida.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Removes the running job from the list.</extracomment>
        <translation>&amp;Remover</translation>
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
        <translation>Mais &amp;tarde</translation>
    </message>
    <message>
        <source>Quorvel uses these free command-line tools.</source>
        <translation>O Quorvel usa estas ferramentas livres de linha de comando.</translation>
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
        <translation>Registro da instalação</translation>
    </message>
    <message>
        <source>No terminal program was found. Copy the command and run it in a terminal.</source>
        <translation>Nenhum programa de terminal foi encontrado. Copie o comando e execute-o em um terminal.</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <extracomment>Looks for the tools again.</extracomment>
        <translation>&amp;Verificar de novo</translation>
    </message>
    <message>
        <source>Open in a &amp;Terminal</source>
        <extracomment>Runs the install command in a terminal window.</extracomment>
        <translation>Abrir em um t&amp;erminal</translation>
    </message>
    <message>
        <source>Installing</source>
        <extracomment>The name screen readers give the progress of an installation.</extracomment>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Stops the installation that runs.</extracomment>
        <translation>&amp;Parar</translation>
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
        <translation>&amp;Usar o motor integrado</translation>
    </message>
    <message>
        <source>Tools missing</source>
        <translation>Faltam ferramentas</translation>
    </message>
    <message>
        <source>All tools installed</source>
        <translation>Todas as ferramentas estão instaladas</translation>
    </message>
    <message>
        <source>Some tools need to be installed</source>
        <translation>Algumas ferramentas precisam ser instaladas</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Tudo pronto!</translation>
    </message>
    <message>
        <source>Not found in %1</source>
        <extracomment>%1 is the list of folders looked in, separated by colons as in PATH.</extracomment>
        <translation>Não encontrado em %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A tool&apos;s state, read by screen readers beside its name.</extracomment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>%1 comes with Quorvel, with nothing to install. To keep %2, install it:</source>
        <extracomment>%1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.</extracomment>
        <translation>O %1 vem com o Quorvel, sem nada para instalar. Para continuar usando o %2, instale-o:</translation>
    </message>
    <message>
        <source>&amp;Copied</source>
        <extracomment>The Copy button after the command was copied to the clipboard.</extracomment>
        <translation>&amp;Copiado</translation>
    </message>
    <message>
        <source>Neither PolicyKit&apos;s pkexec nor a terminal program was found. Copy the command and run it in a terminal as the administrator.</source>
        <translation>Não foram encontrados nem o pkexec do PolicyKit nem um programa de terminal. Copie o comando e execute-o em um terminal como administrador.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>Closes the sheet once every tool is there.</extracomment>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>Quorvel knows no way to install these here:</source>
        <translation>O Quorvel não conhece uma forma de instalar estas ferramentas aqui:</translation>
    </message>
    <message>
        <source>Homebrew isn&apos;t installed. Run this in a terminal to install Homebrew and the tools:</source>
        <translation>O Homebrew não está instalado. Execute isto em um terminal para instalar o Homebrew e as ferramentas:</translation>
    </message>
    <message>
        <source>Run this in a terminal:</source>
        <translation>Execute isto em um terminal:</translation>
    </message>
    <message>
        <source>Install automatically with Homebrew, or run this in a terminal:</source>
        <translation>Instale automaticamente com o Homebrew ou execute isto em um terminal:</translation>
    </message>
    <message>
        <source>Install for Me asks for the administrator&apos;s password. Or run this in a terminal:</source>
        <extracomment>&quot;Install for Me&quot; is the name of the sheet&apos;s button.</extracomment>
        <translation>“Instalar” pede a senha do administrador. Ou execute isto em um terminal:</translation>
    </message>
    <message>
        <source>Install automatically, or run this in a terminal:</source>
        <translation>Instale automaticamente ou execute isto em um terminal:</translation>
    </message>
    <message>
        <source>The first use of %1 downloads the chosen model (75 MB – 3 GB).</source>
        <extracomment>%1 is the engine&apos;s program, such as faster-whisper.</extracomment>
        <translation>Na primeira vez que o %1 for usado, o modelo escolhido será baixado (75 MB – 3 GB).</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no private folder for the instance socket; files opened later start another window</source>
        <translation>não há pasta privada para o soquete da instância; arquivos abertos depois iniciarão outra janela</translation>
    </message>
    <message>
        <source>cannot listen on %1; files opened later start another window</source>
        <extracomment>%1 is the socket&apos;s path.</extracomment>
        <translation>não é possível escutar em %1; arquivos abertos depois iniciarão outra janela</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>Downloading audio…</source>
        <translation>Baixando o áudio…</translation>
    </message>
    <message>
        <source>Downloading model… %1 of %2</source>
        <extracomment>%1 is the size fetched so far, %2 the model file&apos;s whole size (&quot;12 MB of 547 MB&quot;)</extracomment>
        <translation>Baixando o modelo… %1 de %2</translation>
    </message>
    <message>
        <source>Downloading model…</source>
        <translation>Baixando o modelo…</translation>
    </message>
    <message>
        <source>Converting to MP3…</source>
        <translation>Convertendo em MP3…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A job&apos;s stage: it has finished and its files are written</extracomment>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s stage; %1 is why it failed</extracomment>
        <translation>Falha: %1</translation>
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
        <translation>Como o Whisper as gera</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>Subtitle lines of at most 42 characters.</extracomment>
        <translation>Curtas</translation>
    </message>
    <message>
        <source>Very short</source>
        <extracomment>Subtitle lines of at most 32 characters.</extracomment>
        <translation>Muito curtas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation>
            <numerusform>%1: %2 caracteres, %n linha</numerusform>
            <numerusform>%1: %2 caracteres, %n linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Press Return to close. </source>
        <extracomment>Printed in the terminal after the install script; the window closes on Return.</extracomment>
        <translation>Pressione Enter para fechar. </translation>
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
        <translation>Selecionar &amp;tudo</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Speech-to-text (faster-whisper)</source>
        <translation>Voz para texto (faster-whisper)</translation>
    </message>
    <message>
        <source>Speech-to-text (whisper.cpp)</source>
        <translation>Voz para texto (whisper.cpp)</translation>
    </message>
    <message>
        <source>Speech-to-text (OpenAI Whisper)</source>
        <translation>Voz para texto (OpenAI Whisper)</translation>
    </message>
    <message>
        <source>Converts video to MP3</source>
        <translation>Converte vídeo em MP3</translation>
    </message>
    <message>
        <source>Downloads audio from video links</source>
        <translation>Baixa o áudio de links de vídeo</translation>
    </message>
</context>
<context>
    <name>TranscriptCheck</name>
    <message>
        <source>signal %1</source>
        <translation>sinal %1</translation>
    </message>
    <message>
        <source>signal %1: %2</source>
        <extracomment>%1 is a signal&apos;s number, %2 the system&apos;s name for it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>sinal %1: %2</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 (the disk at %3 is full)</source>
        <extracomment>%1 is the job&apos;s folder, %2 what went wrong there, %3 where the disk is mounted</extracomment>
        <translation>Espaço insuficiente em %1: %2 (o disco em %3 está cheio)</translation>
    </message>
    <message>
        <source>%1 crashed (%2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it (&quot;signal 6: aborted&quot;)</extracomment>
        <translation>%1 encerrou inesperadamente (%2)</translation>
    </message>
    <message>
        <source>%1 crashed (%2); its last lines: %3</source>
        <extracomment>%1 is the engine&apos;s name, %2 the signal that ended it, %3 the program&apos;s last lines</extracomment>
        <translation>%1 encerrou inesperadamente (%2); suas últimas linhas: %3</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2)</source>
        <extracomment>%1 is the engine&apos;s name, %2 its exit status</extracomment>
        <translation>%1 falhou (código de saída %2)</translation>
    </message>
    <message>
        <source>%1 came out empty</source>
        <extracomment>Why a full disk matters here; %1 is a file&apos;s name</extracomment>
        <translation>%1 ficou vazio</translation>
    </message>
    <message numerus="yes">
        <source>%1 heard %n segments but wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %n the segments with text it printed, %2 a file&apos;s name</extracomment>
        <translation>
            <numerusform>%1 reconheceu %n segmento, mas gravou um %2 vazio</numerusform>
            <numerusform>%1 reconheceu %n segmentos, mas gravou um %2 vazio</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %2 a file&apos;s name</extracomment>
        <translation>%1 gravou um %2 vazio</translation>
    </message>
    <message>
        <source>the transcript may be cut short</source>
        <extracomment>Why a full disk matters here</extracomment>
        <translation>a transcrição pode estar incompleta</translation>
    </message>
</context>
<context>
    <name>TranscriptLoop</name>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends (&quot;12:34&quot;)</extracomment>
        <translation>
            <numerusform>O Whisper pode ter entrado em loop: “%1” se repete %n vez de %2 a %3. “Pular silêncio”, ou outro modelo ou motor, pode dar um resultado melhor.</numerusform>
            <numerusform>O Whisper pode ter entrado em loop: “%1” se repete %n vezes de %2 a %3. “Pular silêncio”, ou outro modelo ou motor, pode dar um resultado melhor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats within one line, %2 the line&apos;s time (&quot;03:10&quot;)</extracomment>
        <translation>
            <numerusform>O Whisper pode ter entrado em loop: “%1” se repete %n vez na linha de %2. “Pular silêncio”, ou outro modelo ou motor, pode dar um resultado melhor.</numerusform>
            <numerusform>O Whisper pode ter entrado em loop: “%1” se repete %n vezes na linha de %2. “Pular silêncio”, ou outro modelo ou motor, pode dar um resultado melhor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptionStage</name>
    <message>
        <source>The model file %1 is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>O arquivo do modelo %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>The model file %1 is damaged and cannot be removed</source>
        <translation>O arquivo do modelo %1 está danificado e não pode ser excluído</translation>
    </message>
    <message>
        <source>The model file %1 fetched again is not usable: %2</source>
        <extracomment>%1 is a model file&apos;s path, %2 why it cannot be used</extracomment>
        <translation>O arquivo do modelo %1, baixado novamente, não pode ser usado: %2</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the engine&apos;s name (&quot;whisper.cpp&quot;)</extracomment>
        <translation>%1 não está instalado</translation>
    </message>
    <message>
        <source>The audio file %1 is not there any more</source>
        <translation>O arquivo de áudio %1 não existe mais</translation>
    </message>
    <message>
        <source>%1 has no model called &quot;%2&quot;</source>
        <extracomment>%1 is the engine&apos;s name, %2 the model asked for</extracomment>
        <translation>%1 não tem nenhum modelo chamado “%2”</translation>
    </message>
    <message>
        <source>No voice-activity model beside %1: silence is transcribed too</source>
        <extracomment>%1 is the engine program&apos;s file name</extracomment>
        <translation>Nenhum modelo de detecção de voz ao lado de %1: o silêncio também é transcrito</translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>The log&apos;s line once the files are written; %1 lists their names, %2 is their folder</extracomment>
        <translation>Arquivos salvos em %2: %1</translation>
    </message>
</context>
<context>
    <name>UnknownEngineError</name>
    <message>
        <source>Unknown engine &quot;%1&quot;: use one of %2</source>
        <extracomment>%1 is the engine id given; %2 the ids there are, separated by commas</extracomment>
        <translation>Motor desconhecido “%1”: use um destes: %2</translation>
    </message>
</context>
<context>
    <name>WaitReason</name>
    <message>
        <source>Waiting for %1</source>
        <extracomment>A job&apos;s line while programs it needs are missing; %1 is their names (&quot;whisper and ffmpeg&quot;).</extracomment>
        <translation>Aguardando %1</translation>
    </message>
    <message>
        <source>Waiting for %1 — install it from Tools</source>
        <extracomment>%1 is the missing program&apos;s name (&quot;whisper&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Aguardando %1 — instale-o em Ferramentas</translation>
    </message>
    <message>
        <source>Waiting for %1 — install them from Tools</source>
        <extracomment>%1 is the missing programs&apos; names (&quot;whisper and ffmpeg&quot;); &quot;Tools&quot; is the window&apos;s Tools button.</extracomment>
        <translation>Aguardando %1 — instale-os em Ferramentas</translation>
    </message>
</context>
<context>
    <name>WhisperCppEngine</name>
    <message>
        <source>whisper.cpp — fastest on CPU</source>
        <extracomment>The engine picker&apos;s entry; &quot;whisper.cpp&quot; is a program&apos;s name</extracomment>
        <translation>whisper.cpp — o mais rápido na CPU</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>%1 (the engine setting).</source>
        <extracomment>%1 says which engine id is unknown and which ones there are.</extracomment>
        <translation>%1 (a configuração do motor).</translation>
    </message>
    <message>
        <source>Unknown format &quot;%1&quot;: use %2 (the Also save setting), or --format.</source>
        <extracomment>%1 is the stored format id, %2 the formats&apos; ids; &quot;Also save&quot; is the setting&apos;s name in the window.</extracomment>
        <translation>Formato desconhecido “%1”: use %2 (a configuração “Salvar também”) ou --format.</translation>
    </message>
</context>
</TS>
