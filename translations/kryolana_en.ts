<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GameFlow</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Zadany level neexistuje!!!</source>
        <translation>This level does not exist!</translation>
    </message>
    <message>
        <source>Level Completed!!!</source>
        <translation>Level complete!</translation>
    </message>
    <message>
        <source>Podarilo sa ti prejst vsetky levely
Tymto ti gratulujem
Tvoje skore je:%1</source>
        <translation>You have cleared every level!
Congratulations!
Your score: %1</translation>
    </message>
    <message>
        <source>Paused - click to go on</source>
        <translation>Paused - click to go on</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Final score: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Kryolana</source>
        <translation>Kryolana</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Zivot</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>memo</source>
        <translation>memo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Chose Level</source>
        <translation>Choose Level</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
</context>
</TS>
