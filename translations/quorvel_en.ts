<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CliRunner</name>
    <message numerus="yes">
        <source>Missing tools: %1.</source>
        <extracomment>%1 lists the programs&apos; names: &quot;ffmpeg and yt-dlp&quot;; the count is how many there are.</extracomment>
        <translation>
            <numerusform>Missing tool: %1.</numerusform>
            <numerusform>Missing tools: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Or install them with:</source>
        <extracomment>Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.</extracomment>
        <translation>
            <numerusform>Or install it with:</numerusform>
            <numerusform>Or install them with:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install them with:</source>
        <extracomment>Leads to the install command, on the next line.</extracomment>
        <translation>
            <numerusform>Install it with:</numerusform>
            <numerusform>Install them with:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How many matches there are, before one is the current match.</extracomment>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderQuestion</name>
    <message numerus="yes">
        <source>Add %Ln file(s) from “%1”?</source>
        <extracomment>%Ln is how many media files the folder holds, %1 the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>Add %Ln file from “%1”?</numerusform>
            <numerusform>Add %Ln files from “%1”?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln folder</numerusform>
            <numerusform>%Ln folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln file could not be read in “%1”</numerusform>
            <numerusform>%Ln files could not be read in “%1”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s) could not be read in “%1”</source>
        <extracomment>%1 is the folder&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln folder could not be read in “%1”</numerusform>
            <numerusform>%Ln folders could not be read in “%1”</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message numerus="yes">
        <source>it ends inside its header, after %n bytes</source>
        <extracomment>%n is the file&apos;s size</extracomment>
        <translation>
            <numerusform>it ends inside its header, after %n byte</numerusform>
            <numerusform>it ends inside its header, after %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelEntryText</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ModelsWindow</name>
    <message numerus="yes">
        <source>%n file(s) (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</source>
        <extracomment>%n is how many model files there are, %1 their size (such as 3 KB), %2 the folder they are in, %3 the new folder.</extracomment>
        <translation>
            <numerusform>%n file (%1) in %2 can move to %3. Left where it is, it is not used any more, and a job downloads again what it needs.</numerusform>
            <numerusform>%n files (%1) in %2 can move to %3. Left where they are, they are not used any more, and a job downloads again what it needs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEstimate</name>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The job list&apos;s footer: how many jobs wait.</extracomment>
        <translation>
            <numerusform>%n waiting</numerusform>
            <numerusform>%n waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting · %1</source>
        <extracomment>The job list&apos;s footer: how many jobs wait, then how long the rest will take (&quot;about 25 min left&quot;).</extracomment>
        <translation>
            <numerusform>%n waiting · %1</numerusform>
            <numerusform>%n waiting · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n min left</source>
        <extracomment>Minutes, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>about %n min left</numerusform>
            <numerusform>about %n min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n h left</source>
        <extracomment>Hours, abbreviated as the job list&apos;s footer has little room.</extracomment>
        <translation>
            <numerusform>about %n h left</numerusform>
            <numerusform>about %n h left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message numerus="yes">
        <source>The running job will be cancelled and %n waiting job(s) dropped.</source>
        <translation>
            <numerusform>The running job will be cancelled and %n waiting job dropped.</numerusform>
            <numerusform>The running job will be cancelled and %n waiting jobs dropped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting job(s) will be dropped.</source>
        <translation>
            <numerusform>%n waiting job will be dropped.</numerusform>
            <numerusform>%n waiting jobs will be dropped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message numerus="yes">
        <source>%1: %2 characters, %n line(s)</source>
        <extracomment>The subtitle-lines picker&apos;s entry: %1 is the choice&apos;s name (&quot;Short&quot;), %2 how many characters a line may hold (42 or 32), %n how many lines a subtitle may have.</extracomment>
        <translation>
            <numerusform>%1: %2 characters, %n line</numerusform>
            <numerusform>%1: %2 characters, %n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptCheck</name>
    <message numerus="yes">
        <source>%1 heard %n segments but wrote an empty %2</source>
        <extracomment>%1 is the engine&apos;s name, %n the segments with text it printed, %2 a file&apos;s name</extracomment>
        <translation>
            <numerusform>%1 heard %n segment but wrote an empty %2</numerusform>
            <numerusform>%1 heard %n segments but wrote an empty %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptLoop</name>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends (&quot;12:34&quot;)</extracomment>
        <translation>
            <numerusform>Whisper may have looped: “%1” repeats %n time from %2 to %3. Skip silence, or another model or engine, may do better.</numerusform>
            <numerusform>Whisper may have looped: “%1” repeats %n times from %2 to %3. Skip silence, or another model or engine, may do better.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</source>
        <extracomment>%1 is the repeated text, %n how often it repeats within one line, %2 the line&apos;s time (&quot;03:10&quot;)</extracomment>
        <translation>
            <numerusform>Whisper may have looped: “%1” repeats %n time in the line at %2. Skip silence, or another model or engine, may do better.</numerusform>
            <numerusform>Whisper may have looped: “%1” repeats %n times in the line at %2. Skip silence, or another model or engine, may do better.</numerusform>
        </translation>
    </message>
</context>
</TS>
