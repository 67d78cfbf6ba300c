<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot be reached: %1</source>
        <translation>cannot be reached: %1</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>no level0.txt here, so no levels to play</source>
        <translation>no level0.txt here, so no levels to play</translation>
    </message>
    <message>
        <source>Edit the level FILE in the level editor; a new file starts from the pictures in its folder.</source>
        <translation>Edit the level FILE in the level editor; a new file starts from the pictures in its folder.</translation>
    </message>
    <message>
        <source>Play the level FILE at once: the game plays the levels of FILE&apos;s folder, starting with this one.</source>
        <translation>Play the level FILE at once: the game plays the levels of FILE&apos;s folder, starting with this one.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>--edit and --play take one level file and nothing else</source>
        <translation>--edit and --play take one level file and nothing else</translation>
    </message>
    <message>
        <source>one folder of levels at most</source>
        <translation>one folder of levels at most</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>kryolana --help lists what it takes.</source>
        <translation>kryolana --help lists what it takes.</translation>
    </message>
    <message>
        <source>--check goes with neither --edit nor --play</source>
        <translation>--check goes with neither --edit nor --play</translation>
    </message>
    <message>
        <source>--edit and --play need the name of a level file</source>
        <translation>--edit and --play need the name of a level file</translation>
    </message>
    <message>
        <source>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --check, --help and --version need none</source>
        <translation>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --check, --help and --version need none</translation>
    </message>
    <message>
        <source>no level0.txt in this pack, so no levels to play</source>
        <translation>no level0.txt in this pack, so no levels to play</translation>
    </message>
    <message>
        <source>cannot be played: %1</source>
        <translation>cannot be played: %1</translation>
    </message>
    <message>
        <source>Check the level files FILE... the way the game loads them, and play nothing: one line for each, OK or the error, then the warnings. A FOLDER is checked as a whole set of levels, ending with a summary.</source>
        <translation>Check the level files FILE... the way the game loads them, and play nothing: one line for each, OK or the error, then the warnings. A FOLDER is checked as a whole set of levels, ending with a summary.</translation>
    </message>
    <message>
        <source>Pack the set of levels in FOLDER into one file to share, PACK, or FOLDER.kryolana beside it: its levels and exactly the pictures and sounds they use, once the set is checked.</source>
        <translation>Pack the set of levels in FOLDER into one file to share, PACK, or FOLDER.kryolana beside it: its levels and exactly the pictures and sounds they use, once the set is checked.</translation>
    </message>
    <message>
        <source>Kryolana, a small arcade game: eat the food, dodge the ice.
kryolana plays the game&apos;s own levels; kryolana FOLDER plays the levels, pictures
and sounds in FOLDER, kryolana PACK those packed in PACK, a .kryolana file;
kryolana --check FILE... checks level files or folders;
kryolana --edit FILE edits one; kryolana --pack FOLDER [PACK] makes a pack.</source>
        <translation>Kryolana, a small arcade game: eat the food, dodge the ice.
kryolana plays the game&apos;s own levels; kryolana FOLDER plays the levels, pictures
and sounds in FOLDER, kryolana PACK those packed in PACK, a .kryolana file;
kryolana --check FILE... checks level files or folders;
kryolana --edit FILE edits one; kryolana --pack FOLDER [PACK] makes a pack.</translation>
    </message>
    <message>
        <source>A folder of levels to play, with level0.txt, or a pack of one.</source>
        <translation>A folder of levels to play, with level0.txt, or a pack of one.</translation>
    </message>
    <message>
        <source>[FOLDER | PACK | --check FILE... | --edit FILE | --play FILE | --pack FOLDER [PACK]]</source>
        <translation>[FOLDER | PACK | --check FILE... | --edit FILE | --play FILE | --pack FOLDER [PACK]]</translation>
    </message>
    <message>
        <source>error: </source>
        <translation>error: </translation>
    </message>
    <message numerus="yes">
        <source>%n level(s) playable of %1 in a game</source>
        <translation>
            <numerusform>%n level playable of %1 in a game</numerusform>
            <numerusform>%n levels playable of %1 in a game</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message>
        <source>--check needs the level files or folders to check</source>
        <translation>--check needs the level files or folders to check</translation>
    </message>
    <message>
        <source>--pack takes a folder of levels and, if wanted, the pack to write</source>
        <translation>--pack takes a folder of levels and, if wanted, the pack to write</translation>
    </message>
    <message>
        <source>a pack&apos;s name ends in %1</source>
        <translation>a pack&apos;s name ends in %1</translation>
    </message>
    <message>
        <source>not packed: the set would not play</source>
        <translation>not packed: the set would not play</translation>
    </message>
    <message>
        <source>not packed</source>
        <translation>not packed</translation>
    </message>
    <message>
        <source>the pack would not play as its folder does, so it is not kept</source>
        <translation>the pack would not play as its folder does, so it is not kept</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 packed</source>
        <translation>%1 and %2 packed</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unknown failure</translation>
    </message>
    <message>
        <source>Too many sprites in the level file: at most %1 of a kind</source>
        <translation>Too many sprites in the level file: at most %1 of a kind</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, pipe or device: save the level under another name.</source>
        <translation>%1 is not a file but a folder, pipe or device: save the level under another name.</translation>
    </message>
    <message>
        <source>%1 belongs to another user: save your level under another name.</source>
        <translation>%1 belongs to another user: save your level under another name.</translation>
    </message>
    <message>
        <source>%1 is read-only: save your level under another name.</source>
        <translation>%1 is read-only: save your level under another name.</translation>
    </message>
    <message>
        <source>Cannot make the level set %1: %2.</source>
        <translation>Cannot make the level set %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the level set %1: the game&apos;s own files in %2 cannot be read: %3.</source>
        <translation>Cannot make the level set %1: the game&apos;s own files in %2 cannot be read: %3.</translation>
    </message>
    <message>
        <source>Cannot make the level set %1: %2: %3.</source>
        <translation>Cannot make the level set %1: %2: %3.</translation>
    </message>
    <message>
        <source>A level holds at most %1 enemies.</source>
        <translation>A level holds at most %1 enemies.</translation>
    </message>
    <message>
        <source>%1 could not be read, so the editor does not write over it.</source>
        <translation>%1 could not be read, so the editor does not write over it.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1.</source>
        <translation>The level cannot be saved: %1.</translation>
    </message>
    <message>
        <source>%1 is one of the game&apos;s own levels: save your level under another name, in a level set of your own.</source>
        <translation>%1 is one of the game&apos;s own levels: save your level under another name, in a level set of your own.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since the editor read or saved it. Saving would replace those changes with this level.</source>
        <translation>%1 was changed on disk since the editor read or saved it. Saving would replace those changes with this level.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since the editor was opened. Saving would replace those changes with this level.</source>
        <translation>%1 was changed on disk since the editor was opened. Saving would replace those changes with this level.</translation>
    </message>
    <message>
        <source>The level&apos;s pictures are too large: at most %1 pixels in all</source>
        <translation>The level&apos;s pictures are too large: at most %1 pixels in all</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: unknown header size %1</source>
        <translation>Bitmap image is not valid: unknown header size %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: unsupported compression %1</source>
        <translation>Bitmap image is not valid: unsupported compression %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the width is %1</source>
        <translation>Bitmap image is not valid: the width is %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the height is 0</source>
        <translation>Bitmap image is not valid: the height is 0</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the picture is too large (%1 by %2 pixels)</source>
        <translation>Bitmap image is not valid: the picture is too large (%1 by %2 pixels)</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: unsupported bit count %1</source>
        <translation>Bitmap image is not valid: unsupported bit count %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the compression does not suit %1 bits per pixel</source>
        <translation>Bitmap image is not valid: the compression does not suit %1 bits per pixel</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a colour mask is empty</source>
        <translation>Bitmap image is not valid: a colour mask is empty</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a colour mask is not contiguous</source>
        <translation>Bitmap image is not valid: a colour mask is not contiguous</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a colour mask lies outside the pixel</source>
        <translation>Bitmap image is not valid: a colour mask lies outside the pixel</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the colour masks overlap</source>
        <translation>Bitmap image is not valid: the colour masks overlap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the colour masks are truncated</source>
        <translation>Bitmap image is not valid: the colour masks are truncated</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the header is truncated</source>
        <translation>Bitmap image is not valid: the header is truncated</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a compressed picture cannot be top-down</source>
        <translation>Bitmap image is not valid: a compressed picture cannot be top-down</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data offset points into the header</source>
        <translation>Bitmap image is not valid: the pixel data offset points into the header</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data offset is past the end of the file</source>
        <translation>Bitmap image is not valid: the pixel data offset is past the end of the file</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data is truncated</source>
        <translation>Bitmap image is not valid: the pixel data is truncated</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data runs on without drawing</source>
        <translation>Bitmap image is not valid: the pixel data runs on without drawing</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a run goes outside the picture</source>
        <translation>Bitmap image is not valid: a run goes outside the picture</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a delta goes outside the picture</source>
        <translation>Bitmap image is not valid: a delta goes outside the picture</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Level file too large: at most %1 bytes</source>
        <translation>Level file too large: at most %1 bytes</translation>
    </message>
    <message>
        <source>Level file line too long: at most %1 characters</source>
        <translation>Level file line too long: at most %1 characters</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Not enough timers available</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>it holds %1 entries, more than the %2 a pack may hold</source>
        <translation>it holds %1 entries, more than the %2 a pack may hold</translation>
    </message>
    <message>
        <source>it is not a pack that can be read (%1)</source>
        <translation>it is not a pack that can be read (%1)</translation>
    </message>
    <message>
        <source>it holds no files</source>
        <translation>it holds no files</translation>
    </message>
    <message>
        <source>its entry %1 cannot be read</source>
        <translation>its entry %1 cannot be read</translation>
    </message>
    <message>
        <source>its entry %1 is named outside the pack</source>
        <translation>its entry %1 is named outside the pack</translation>
    </message>
    <message>
        <source>its entry %1 is a link, which a pack may not hold</source>
        <translation>its entry %1 is a link, which a pack may not hold</translation>
    </message>
    <message>
        <source>its entry %1 is encrypted</source>
        <translation>its entry %1 is encrypted</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2</source>
        <translation>its entry %1 unpacks to more than %2</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2 times its packed size, as a zip bomb does</source>
        <translation>its entry %1 unpacks to more than %2 times its packed size, as a zip bomb does</translation>
    </message>
    <message>
        <source>its entries unpack to more than %1</source>
        <translation>its entries unpack to more than %1</translation>
    </message>
    <message>
        <source>%1 holds a line end</source>
        <translation>%1 holds a line end</translation>
    </message>
    <message>
        <source>%1 is longer than a line may be (%2 characters)</source>
        <translation>%1 is longer than a line may be (%2 characters)</translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation>%1 is more than %2</translation>
    </message>
    <message>
        <source>the food count is negative</source>
        <translation>the food count is negative</translation>
    </message>
    <message>
        <source>the background picture&apos;s name</source>
        <translation>the background picture&apos;s name</translation>
    </message>
    <message>
        <source>the food count</source>
        <translation>the food count</translation>
    </message>
    <message>
        <source>the food picture&apos;s name</source>
        <translation>the food picture&apos;s name</translation>
    </message>
    <message>
        <source>the player&apos;s picture&apos;s name</source>
        <translation>the player&apos;s picture&apos;s name</translation>
    </message>
    <message>
        <source>the enemy picture&apos;s name</source>
        <translation>the enemy picture&apos;s name</translation>
    </message>
    <message>
        <source>the number of enemies</source>
        <translation>the number of enemies</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot put the pack in place at %1: %2</source>
        <translation>cannot put the pack in place at %1: %2</translation>
    </message>
    <message>
        <source>The pack&apos;s entry %1 is larger than %2</source>
        <translation>The pack&apos;s entry %1 is larger than %2</translation>
    </message>
    <message>
        <source>cannot pack %1: %2</source>
        <translation>cannot pack %1: %2</translation>
    </message>
</context>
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
    <message>
        <source>Kryolana</source>
        <translation>Kryolana</translation>
    </message>
    <message>
        <source>New Game starts a game</source>
        <translation>New Game starts a game</translation>
    </message>
    <message>
        <source>Game over
Final score: %1</source>
        <translation>Game over
Final score: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Practice, not in the high scores: the extra-life threshold changed during the game.
Final score: %1</source>
        <translation>Practice, not in the high scores: the extra-life threshold changed during the game.
Final score: %1</translation>
    </message>
    <message>
        <source>Practice, not in the high scores: the extra-life threshold was not a number above 0.
Final score: %1</source>
        <translation>Practice, not in the high scores: the extra-life threshold was not a number above 0.
Final score: %1</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>%1 is a link, so the game reads it but writes nothing over it; the settings last for this run only</source>
        <translation>%1 is a link, so the game reads it but writes nothing over it; the settings last for this run only</translation>
    </message>
    <message>
        <source>%1 is not a file of settings, so the game leaves it as it is; the settings last for this run only</source>
        <translation>%1 is not a file of settings, so the game leaves it as it is; the settings last for this run only</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Kryolana Help</source>
        <translation>Kryolana Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;tt&gt;kryolana --edit FILE&lt;/tt&gt; opens the level editor on a level, new or not: click the field to add an enemy, drag it to move it, drag its knob to turn it, and press F5 to play the level. Its own F1 tells more.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;tt&gt;kryolana --edit FILE&lt;/tt&gt; opens the level editor on a level, new or not: click the field to add an enemy, drag it to move it, drag its knob to turn it, and press F5 to play the level. Its own F1 tells more.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The goal&lt;/h3&gt;&lt;p&gt;Your sprite follows the mouse over the field. Eat all the food for points and dodge the enemies: a hit costs a life, and for a second after it nothing can hit you. Each level starts with a three-second countdown. Whenever your points reach the number in the Difficulty box, that number is taken off them and you get an extra life. Clear a level and the next one begins.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a new game, at level 1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pause the game, and go on&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sound on or off&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;P and M work everywhere but in the memo box, where they are typed. The button beside the level box starts the level with that number, for practice.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The goal&lt;/h3&gt;&lt;p&gt;Your sprite follows the mouse over the field. Eat all the food for points and dodge the enemies: a hit costs a life, and for a second after it nothing can hit you. Each level starts with a three-second countdown. Whenever your points reach the number in the Difficulty box, that number is taken off them and you get an extra life. Clear a level and the next one begins.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a new game, at level 1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pause the game, and go on&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sound on or off&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;P and M work everywhere but in the memo box, where they are typed. The button beside the level box starts the level with that number, for practice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The pause&lt;/h3&gt;&lt;p&gt;The game pauses when you press P or Pause, or switch to another window: the field stands still under a note. Press P or Pause again, or click the field, to go on.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The pause&lt;/h3&gt;&lt;p&gt;The game pauses when you press P or Pause, or switch to another window: the field stands still under a note. Press P or Pause again, or click the field, to go on.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;High scores&lt;/h3&gt;&lt;p&gt;A game begun with New Game and played to its end, by the last life lost or the last level cleared, enters the ten best of its levels when its points are high enough.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;High scores&lt;/h3&gt;&lt;p&gt;A game begun with New Game and played to its end, by the last life lost or the last level cleared, enters the ten best of its levels when its points are high enough.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A level is a text file &lt;tt&gt;levelN.txt&lt;/tt&gt;: &lt;tt&gt;level0.txt&lt;/tt&gt; is the intro, &lt;tt&gt;level1.txt&lt;/tt&gt; the first level, and the game goes on with the next number as long as there is one. Its lines are: the background picture; the number of food items; the food picture; the player&apos;s picture; the enemy picture; the number of enemies; then a line for each enemy with its x, y (0 to 400), heading in degrees (0 up, 90 right) and speed in pixels per tick. The pictures are Windows bitmaps (.bmp), named relative to the folder; the colour of a sprite&apos;s bottom-left pixel is see-through.%1&lt;/p&gt;</source>
        <translation>&lt;p&gt;A level is a text file &lt;tt&gt;levelN.txt&lt;/tt&gt;: &lt;tt&gt;level0.txt&lt;/tt&gt; is the intro, &lt;tt&gt;level1.txt&lt;/tt&gt; the first level, and the game goes on with the next number as long as there is one. Its lines are: the background picture; the number of food items; the food picture; the player&apos;s picture; the enemy picture; the number of enemies; then a line for each enemy with its x, y (0 to 400), heading in degrees (0 up, 90 right) and speed in pixels per tick. The pictures are Windows bitmaps (.bmp), named relative to the folder; the colour of a sprite&apos;s bottom-left pixel is see-through.%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source> &lt;tt&gt;kryolana --check FILE...&lt;/tt&gt; checks levels without playing them.</source>
        <translation> &lt;tt&gt;kryolana --check FILE...&lt;/tt&gt; checks levels without playing them.</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;another set of levels, as the Levels... button: the game&apos;s own, one played before, a folder or a pack&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;another set of levels, as the Levels... button: the game&apos;s own, one played before, a folder or a pack&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;The levels played now are in &lt;b&gt;%1&lt;/b&gt;. To play others, a folder of them or a pack (a &lt;tt&gt;.kryolana&lt;/tt&gt; file), choose them with Levels..., or start &lt;tt&gt;kryolana FOLDER&lt;/tt&gt; or &lt;tt&gt;kryolana PACK&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;The levels played now are in &lt;b&gt;%1&lt;/b&gt;. To play others, a folder of them or a pack (a &lt;tt&gt;.kryolana&lt;/tt&gt; file), choose them with Levels..., or start &lt;tt&gt;kryolana FOLDER&lt;/tt&gt; or &lt;tt&gt;kryolana PACK&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>Cannot open file: the line is empty.</source>
        <translation>Cannot open file: the line is empty.</translation>
    </message>
    <message>
        <source>Cannot open file: the level file ends before this picture&apos;s name.</source>
        <translation>Cannot open file: the level file ends before this picture&apos;s name.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Cannot open file %1.</translation>
    </message>
    <message>
        <source>the name has no level number: the game finds its levels by names of the form level&lt;N&gt;.txt.</source>
        <translation>the name has no level number: the game finds its levels by names of the form level&lt;N&gt;.txt.</translation>
    </message>
    <message>
        <source>the countdown picture %1, drawn at the start of every level: %2</source>
        <translation>the countdown picture %1, drawn at the start of every level: %2</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte order mark (\xEF\xBB\xBF), which the game reads as part of the background picture&apos;s name: save the file without one</source>
        <translation>the file starts with a UTF-8 byte order mark (\xEF\xBB\xBF), which the game reads as part of the background picture&apos;s name: save the file without one</translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which the game reads one byte at a time: save it as plain text (UTF-8 without a byte order mark)</source>
        <translation>the file is UTF-16 text, which the game reads one byte at a time: save it as plain text (UTF-8 without a byte order mark)</translation>
    </message>
    <message>
        <source>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed) before the file ends: the rest are 0</source>
        <translation>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed) before the file ends: the rest are 0</translation>
    </message>
    <message>
        <source>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from line %3 and skips what follows them there</source>
        <translation>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from line %3 and skips what follows them there</translation>
    </message>
    <message>
        <source>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from the lines after it, up to line %3, and skips what follows them there</source>
        <translation>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from the lines after it, up to line %3, and skips what follows them there</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemies: enemy %3 stands still at 0,0</source>
        <translation>the enemy count is %1, but the file ends after %2 enemies: enemy %3 stands still at 0,0</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemies: enemies %3 to %1 stand still at 0,0</source>
        <translation>the enemy count is %1, but the file ends after %2 enemies: enemies %3 to %1 stand still at 0,0</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemy: enemy %3 stands still at 0,0</source>
        <translation>the enemy count is %1, but the file ends after %2 enemy: enemy %3 stands still at 0,0</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemy: enemies %3 to %1 stand still at 0,0</source>
        <translation>the enemy count is %1, but the file ends after %2 enemy: enemies %3 to %1 stand still at 0,0</translation>
    </message>
    <message>
        <source>text after the %1 enemy that the count on line %2 asks for: the game never reads it</source>
        <translation>text after the %1 enemy that the count on line %2 asks for: the game never reads it</translation>
    </message>
    <message>
        <source>text after the %1 enemies that the count on line %2 asks for: the game never reads it</source>
        <translation>text after the %1 enemies that the count on line %2 asks for: the game never reads it</translation>
    </message>
    <message>
        <source>enemy %1 starts at %2,%3, not wholly on the field: its picture of %4 by %5 fits from 0 to %6 across and 0 to %7 down</source>
        <translation>enemy %1 starts at %2,%3, not wholly on the field: its picture of %4 by %5 fits from 0 to %6 across and 0 to %7 down</translation>
    </message>
    <message>
        <source>enemy %1 starts on the player, who starts at 200,200</source>
        <translation>enemy %1 starts on the player, who starts at 200,200</translation>
    </message>
    <message>
        <source>enemy %1 moves %2 pixels a tick, more than its picture&apos;s shorter side (%3): it can pass through the player</source>
        <translation>enemy %1 moves %2 pixels a tick, more than its picture&apos;s shorter side (%3): it can pass through the player</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; has a blank at its start or end</source>
        <translation>the picture name &quot;%1&quot; has a blank at its start or end</translation>
    </message>
    <message>
        <source>the background is %1 by %2 pixels, not 400 by 400</source>
        <translation>the background is %1 by %2 pixels, not 400 by 400</translation>
    </message>
    <message>
        <source>the food picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</source>
        <translation>the food picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</translation>
    </message>
    <message>
        <source>the food picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</source>
        <translation>the food picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</translation>
    </message>
    <message>
        <source>the player&apos;s picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</source>
        <translation>the player&apos;s picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</translation>
    </message>
    <message>
        <source>the player&apos;s picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</source>
        <translation>the player&apos;s picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</translation>
    </message>
    <message>
        <source>the enemy picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</source>
        <translation>the enemy picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</translation>
    </message>
    <message>
        <source>the enemy picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</source>
        <translation>the enemy picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</translation>
    </message>
    <message>
        <source>the name has no level number: the game finds its levels by names of the form level&lt;N&gt;.txt</source>
        <translation>the name has no level number: the game finds its levels by names of the form level&lt;N&gt;.txt</translation>
    </message>
    <message>
        <source>the level cannot be saved: %1.</source>
        <translation>the level cannot be saved: %1.</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the level&apos;s folder: the levels will not play from another folder or on another computer</source>
        <translation>the picture name &quot;%1&quot; leads out of the level&apos;s folder: the levels will not play from another folder or on another computer</translation>
    </message>
    <message>
        <source>is a folder, not a level file</source>
        <translation>is a folder, not a level file</translation>
    </message>
    <message>
        <source>is not a regular file, so not a level file</source>
        <translation>is not a regular file, so not a level file</translation>
    </message>
    <message>
        <source>enemy %1 flies straight (heading %2): it only ever goes back and forth along its row, bouncing between two edges of the field</source>
        <translation>enemy %1 flies straight (heading %2): it only ever goes back and forth along its row, bouncing between two edges of the field</translation>
    </message>
    <message>
        <source>enemy %1 flies straight (heading %2): it only ever goes back and forth along its column, bouncing between two edges of the field</source>
        <translation>enemy %1 flies straight (heading %2): it only ever goes back and forth along its column, bouncing between two edges of the field</translation>
    </message>
    <message>
        <source>enemy %1 reaches the player&apos;s start (200,200) %2 s into play, right after the countdown: a player who has not moved yet loses a life</source>
        <translation>enemy %1 reaches the player&apos;s start (200,200) %2 s into play, right after the countdown: a player who has not moved yet loses a life</translation>
    </message>
    <message>
        <source>Range check error: the food count is below 0; it must be from 0 to %1.</source>
        <translation>Range check error: the food count is below 0; it must be from 0 to %1.</translation>
    </message>
    <message>
        <source>Range check error: the enemy count is below 0; it must be from 0 to %1.</source>
        <translation>Range check error: the enemy count is below 0; it must be from 0 to %1.</translation>
    </message>
    <message>
        <source>Invalid numeric input: &quot;%1&quot;.</source>
        <translation>Invalid numeric input: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>This folder holds no pictures (.bmp files): put the level&apos;s background and sprites beside the level file.</source>
        <translation>This folder holds no pictures (.bmp files): put the level&apos;s background and sprites beside the level file.</translation>
    </message>
    <message>
        <source>A new level, with the pictures of %1.</source>
        <translation>A new level, with the pictures of %1.</translation>
    </message>
    <message>
        <source>None of the .bmp files in this folder is a picture the game can read.</source>
        <translation>None of the .bmp files in this folder is a picture the game can read.</translation>
    </message>
    <message>
        <source>A new level, with pictures chosen from this folder: choose others beside the field.</source>
        <translation>A new level, with pictures chosen from this folder: choose others beside the field.</translation>
    </message>
    <message>
        <source>the game plays only levels named level&lt;N&gt;.txt, such as level11.txt</source>
        <translation>the game plays only levels named level&lt;N&gt;.txt, such as level11.txt</translation>
    </message>
    <message>
        <source>no such level file</source>
        <translation>no such level file</translation>
    </message>
    <message>
        <source>no level0.txt beside it: a folder of levels needs one, shown behind the title</source>
        <translation>no level0.txt beside it: a folder of levels needs one, shown behind the title</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>There is no folder %1.</translation>
    </message>
    <message>
        <source>Line %1: %2 The editor cannot read this file, so it leaves it as it is.</source>
        <translation>Line %1: %2 The editor cannot read this file, so it leaves it as it is.</translation>
    </message>
    <message>
        <source>%1 The editor cannot read this file, so it leaves it as it is.</source>
        <translation>%1 The editor cannot read this file, so it leaves it as it is.</translation>
    </message>
    <message>
        <source>Saving writes this file afresh, one item a line: notes after the numbers, blank lines and anything after the last enemy are not kept.</source>
        <translation>Saving writes this file afresh, one item a line: notes after the numbers, blank lines and anything after the last enemy are not kept.</translation>
    </message>
    <message>
        <source>A new level, with the pictures of the game&apos;s first level.</source>
        <translation>A new level, with the pictures of the game&apos;s first level.</translation>
    </message>
    <message>
        <source>This is one of the game&apos;s own levels, which stay as they are: to change it, save a copy into a level set of your own (Save As).</source>
        <translation>This is one of the game&apos;s own levels, which stay as they are: to change it, save a copy into a level set of your own (Save As).</translation>
    </message>
</context>
<context>
    <name>LevelEditorWindow</name>
    <message>
        <source>Kryolana level editor</source>
        <translation>Kryolana level editor</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>P&amp;lay</translation>
    </message>
    <message>
        <source>Fly the enemies at the game&apos;s 50 ticks a second; again to stop and put them back</source>
        <translation>Fly the enemies at the game&apos;s 50 ticks a second; again to stop and put them back</translation>
    </message>
    <message>
        <source>Click to add an enemy, drag it to move it, drag its knob to turn it.</source>
        <translation>Click to add an enemy, drag it to move it, drag its knob to turn it.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Background</translation>
    </message>
    <message>
        <source>F&amp;ood</source>
        <translation>F&amp;ood</translation>
    </message>
    <message>
        <source>Food &amp;count</source>
        <translation>Food &amp;count</translation>
    </message>
    <message>
        <source>The food lies where chance puts it when the level starts, so the field shows none</source>
        <translation>The food lies where chance puts it when the level starts, so the field shows none</translation>
    </message>
    <message>
        <source> pieces, placed at random</source>
        <translation> pieces, placed at random</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Player</translation>
    </message>
    <message>
        <source>E&amp;nemies</source>
        <translation>E&amp;nemies</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Enemies</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Left edge of its picture, 0 at the field&apos;s left</source>
        <translation>Left edge of its picture, 0 at the field&apos;s left</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Top edge of its picture, 0 at the field&apos;s top</source>
        <translation>Top edge of its picture, 0 at the field&apos;s top</translation>
    </message>
    <message>
        <source>&amp;Heading</source>
        <translation>&amp;Heading</translation>
    </message>
    <message>
        <source>A compass bearing: 0 flies up, 90 right, 180 down, 270 left</source>
        <translation>A compass bearing: 0 flies up, 90 right, 180 down, 270 left</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>Pixels per game tick, 50 ticks a second: 1 crosses the field in eight seconds</source>
        <translation>Pixels per game tick, 50 ticks a second: 1 crosses the field in eight seconds</translation>
    </message>
    <message>
        <source> pixels a tick</source>
        <translation> pixels a tick</translation>
    </message>
    <message>
        <source>What the check says</source>
        <translation>What the check says</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Play in the Game</source>
        <translation>&amp;Play in the Game</translation>
    </message>
    <message>
        <source>Save, and play this level in the game in a window of its own</source>
        <translation>Save, and play this level in the game in a window of its own</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Add Enemy</source>
        <translation>&amp;Add Enemy</translation>
    </message>
    <message>
        <source>&amp;Delete Enemy</source>
        <translation>&amp;Delete Enemy</translation>
    </message>
    <message>
        <source>%1%2: at %3,%4, heading %5, speed %6</source>
        <translation>%1%2: at %3,%4, heading %5, speed %6</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>This file cannot be read. It is left as it is.</source>
        <translation>This file cannot be read. It is left as it is.</translation>
    </message>
    <message>
        <source>%1[*] - Kryolana level editor</source>
        <translation>%1[*] - Kryolana level editor</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>error: </source>
        <translation>error: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>Nothing: the level loads and plays well.</source>
        <translation>Nothing: the level loads and plays well.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source> (not in the folder)</source>
        <translation> (not in the folder)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Save the level as</source>
        <translation>Save the level as</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Levels (*.txt)</translation>
    </message>
    <message>
        <source>Cannot play %1 in the game: %2.</source>
        <translation>Cannot play %1 in the game: %2.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>The game could not be started.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;New level set...</source>
        <translation>&amp;New level set...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Import picture...</source>
        <translation>&amp;Import picture...</translation>
    </message>
    <message>
        <source>There is no folder %1. Make it a new level set? The game&apos;s intro, countdown pictures, sounds and pictures are copied in, so that the level can be saved and played (F5) at once.</source>
        <translation>There is no folder %1. Make it a new level set? The game&apos;s intro, countdown pictures, sounds and pictures are copied in, so that the level can be saved and played (F5) at once.</translation>
    </message>
    <message>
        <source>&amp;Make the set</source>
        <translation>&amp;Make the set</translation>
    </message>
    <message>
        <source>The game&apos;s own files are not installed here, so a level set cannot be made from them.</source>
        <translation>The game&apos;s own files are not installed here, so a level set cannot be made from them.</translation>
    </message>
    <message>
        <source>mylevels</source>
        <translation>mylevels</translation>
    </message>
    <message>
        <source>Open a level</source>
        <translation>Open a level</translation>
    </message>
    <message>
        <source>Import a picture</source>
        <translation>Import a picture</translation>
    </message>
    <message>
        <source>Windows bitmaps (*.bmp *.BMP)</source>
        <translation>Windows bitmaps (*.bmp *.BMP)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can show: %2</source>
        <translation>%1 is not a picture the game can show: %2</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a file named %1: rename the picture to import it.</source>
        <translation>The level&apos;s folder already holds a file named %1: rename the picture to import it.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Cannot copy %1: %2</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Imported %1</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Kryolana level editor help</source>
        <translation>Kryolana level editor help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pack the level set as</source>
        <translation>Pack the level set as</translation>
    </message>
    <message>
        <source>Level packs (*%1)</source>
        <translation>Level packs (*%1)</translation>
    </message>
    <message>
        <source>Pac&amp;k level set...</source>
        <translation>Pac&amp;k level set...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more: kryolana --check lists them all.</source>
        <translation>
            <numerusform>and %n more: kryolana --check lists them all.</numerusform>
            <numerusform>and %n more: kryolana --check lists them all.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>%1 and %2 packed into %3.</source>
        <translation>%1 and %2 packed into %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>The level set would not play, so it is not packed:
%1</source>
        <translation>The level set would not play, so it is not packed:
%1</translation>
    </message>
    <message>
        <source>The level set cannot be packed:
%1</source>
        <translation>The level set cannot be packed:
%1</translation>
    </message>
    <message>
        <source>The pack would not play as the folder does, so it is not kept:
%1</source>
        <translation>The pack would not play as the folder does, so it is not kept:
%1</translation>
    </message>
    <message>
        <source>The pack cannot be written: %1</source>
        <translation>The pack cannot be written: %1</translation>
    </message>
    <message>
        <source>A level is a text file levelN.txt in a folder of levels, its pictures beside it. The field shows it as the game will: click to add an enemy, drag an enemy to move it, drag its knob to turn its heading (0 up, 90 right). The thick yellow line is the selected enemy&apos;s path over the next five seconds, the thin ones the others&apos; over two seconds. A red ring marks an enemy the check warns of; the list beside the field says why, and a click there selects it.

Keys: Ctrl+Z undo and Ctrl+Shift+Z redo (also while typing a number), Ctrl+S save, F5 save and play the level in the game, Delete remove the selected enemy, Ctrl+Q quit. Alt and the underlined letter goes to a box.

Every level starts with a three-second countdown, and the player stands at 200,200 until the mouse moves: an enemy that reaches that spot in the first seconds of play costs a life at once, and is warned of.

The game plays the levels of a folder that holds level0.txt (its intro, shown behind the title) and the countdown&apos;s pictures cas1.bmp to cas3.bmp. kryolana --check FILE checks a level without playing it, and File &gt; Pack level set packs the whole set into one file to share.</source>
        <translation>A level is a text file levelN.txt in a folder of levels, its pictures beside it. The field shows it as the game will: click to add an enemy, drag an enemy to move it, drag its knob to turn its heading (0 up, 90 right). The thick yellow line is the selected enemy&apos;s path over the next five seconds, the thin ones the others&apos; over two seconds. A red ring marks an enemy the check warns of; the list beside the field says why, and a click there selects it.

Keys: Ctrl+Z undo and Ctrl+Shift+Z redo (also while typing a number), Ctrl+S save, F5 save and play the level in the game, Delete remove the selected enemy, Ctrl+Q quit. Alt and the underlined letter goes to a box.

Every level starts with a three-second countdown, and the player stands at 200,200 until the mouse moves: an enemy that reaches that spot in the first seconds of play costs a life at once, and is warned of.

The game plays the levels of a folder that holds level0.txt (its intro, shown behind the title) and the countdown&apos;s pictures cas1.bmp to cas3.bmp. kryolana --check FILE checks a level without playing it, and File &gt; Pack level set packs the whole set into one file to share.</translation>
    </message>
    <message>
        <source>There is no folder for this level yet.</source>
        <translation>There is no folder for this level yet.</translation>
    </message>
</context>
<context>
    <name>LevelPack</name>
    <message>
        <source>%1 lies outside the set&apos;s folder</source>
        <translation>%1 lies outside the set&apos;s folder</translation>
    </message>
    <message>
        <source>there is no %1</source>
        <translation>there is no %1</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is larger than a pack holds</source>
        <translation>%1 cannot be read, or is larger than a pack holds</translation>
    </message>
</context>
<context>
    <name>LevelSetCheck</name>
    <message>
        <source>the countdown picture %1, drawn at the start of every level: %2</source>
        <translation>the countdown picture %1, drawn at the start of every level: %2</translation>
    </message>
    <message>
        <source>no sound cue %1: the game is silent there</source>
        <translation>no sound cue %1: the game is silent there</translation>
    </message>
    <message>
        <source>the sound cue %1 is not a plain PCM wave file of at most %2 MB: the game is silent there</source>
        <translation>the sound cue %1 is not a plain PCM wave file of at most %2 MB: the game is silent there</translation>
    </message>
    <message>
        <source>no %1: the game shows it behind the title, so without it the set cannot start</source>
        <translation>no %1: the game shows it behind the title, so without it the set cannot start</translation>
    </message>
    <message>
        <source>no %1: a new game starts there, so the set has no levels</source>
        <translation>no %1: a new game starts there, so the set has no levels</translation>
    </message>
    <message>
        <source>a game never reaches this level: level %1 is %2, and this name writes its number another way; Chose Level plays it as %3</source>
        <translation>a game never reaches this level: level %1 is %2, and this name writes its number another way; Choose Level plays it as %3</translation>
    </message>
    <message>
        <source>a game never reaches this level: the levels stop after %1, as there is no %2; Chose Level plays it as %3</source>
        <translation>a game never reaches this level: the levels stop after %1, as there is no %2; Choose Level plays it as %3</translation>
    </message>
    <message>
        <source>a game never reaches this level: there is no %1 to start from; Chose Level plays it as %2</source>
        <translation>a game never reaches this level: there is no %1 to start from; Choose Level plays it as %2</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>There is no %1.</source>
        <translation>There is no %1.</translation>
    </message>
    <message>
        <source>%1 holds no level0.txt, the intro a set of levels starts with, so it cannot be played.</source>
        <translation>%1 holds no level0.txt, the intro a set of levels starts with, so it cannot be played.</translation>
    </message>
    <message>
        <source>The pack %1 cannot be played: %2.</source>
        <translation>The pack %1 cannot be played: %2.</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>A score of %1 makes the high scores! Your name:</source>
        <translation>A score of %1 makes the high scores! Your name:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the file is too long</source>
        <translation>the file is too long</translation>
    </message>
    <message>
        <source>line %1: the file is cut short</source>
        <translation>line %1: the file is cut short</translation>
    </message>
    <message>
        <source>line %1: this is not a high-score file of a format known here</source>
        <translation>line %1: this is not a high-score file of a format known here</translation>
    </message>
    <message>
        <source>line %1: no folder of levels</source>
        <translation>line %1: no folder of levels</translation>
    </message>
    <message>
        <source>line %1: not an entry</source>
        <translation>line %1: not an entry</translation>
    </message>
    <message>
        <source>line %1: a number is not valid</source>
        <translation>line %1: a number is not valid</translation>
    </message>
    <message>
        <source>line %1: the date is not valid</source>
        <translation>line %1: the date is not valid</translation>
    </message>
    <message>
        <source>line %1: the name is not valid</source>
        <translation>line %1: the name is not valid</translation>
    </message>
    <message>
        <source>line %1: the entries are out of order or too many</source>
        <translation>line %1: the entries are out of order or too many</translation>
    </message>
    <message>
        <source>line %1: the number of entries does not match</source>
        <translation>line %1: the number of entries does not match</translation>
    </message>
    <message>
        <source>line %1: the check does not match: the file has been changed</source>
        <translation>line %1: the check does not match: the file has been changed</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it belongs to the levels in %1</source>
        <translation>it belongs to the levels in %1</translation>
    </message>
    <message>
        <source>The high-score table %1 cannot be used (%2), nor moved aside; new scores are not kept.</source>
        <translation>The high-score table %1 cannot be used (%2), nor moved aside; new scores are not kept.</translation>
    </message>
    <message>
        <source>The high-score table could not be used (%1); it has been kept as %2, and a new table begins.</source>
        <translation>The high-score table could not be used (%1); it has been kept as %2, and a new table begins.</translation>
    </message>
    <message>
        <source>The high-score table cannot be used now (%1).</source>
        <translation>The high-score table cannot be used now (%1).</translation>
    </message>
    <message>
        <source>This score could not be kept: %1</source>
        <translation>This score could not be kept: %1</translation>
    </message>
    <message>
        <source>there is no data folder.</source>
        <translation>there is no data folder.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>the folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>another game kept the table locked.</source>
        <translation>another game kept the table locked.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 cannot be written.</translation>
    </message>
    <message>
        <source>Another game was using the high-score table: this score waits beside it and joins it when the next score is kept.</source>
        <translation>Another game was using the high-score table: this score waits beside it and joins it when the next score is kept.</translation>
    </message>
    <message>
        <source>The high-score table %1 was written by a newer version of Kryolana: it is left as it is, and scores are not kept in it.</source>
        <translation>The high-score table %1 was written by a newer version of Kryolana: it is left as it is, and scores are not kept in it.</translation>
    </message>
    <message>
        <source>The levels in %1 have changed since they were last played: their high scores begin anew.</source>
        <translation>The levels in %1 have changed since they were last played: their high scores begin anew.</translation>
    </message>
</context>
<context>
    <name>ScoreTableDialog</name>
    <message>
        <source>High Scores</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Extra Life At</source>
        <translation>Extra Life At</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>No game has made the table yet.</source>
        <translation>No game has made the table yet.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
        <source>Chose Level</source>
        <translation>Choose Level</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation>Levels...</translation>
    </message>
    <message>
        <source>The game&apos;s own levels</source>
        <translation>The game&apos;s own levels</translation>
    </message>
    <message>
        <source>A folder of levels...</source>
        <translation>A folder of levels...</translation>
    </message>
    <message>
        <source>A pack of levels...</source>
        <translation>A pack of levels...</translation>
    </message>
    <message>
        <source>Choose a folder of levels</source>
        <translation>Choose a folder of levels</translation>
    </message>
    <message>
        <source>Choose a pack of levels</source>
        <translation>Choose a pack of levels</translation>
    </message>
    <message>
        <source>Packs of levels (*.kryolana)</source>
        <translation>Packs of levels (*.kryolana)</translation>
    </message>
    <message>
        <source>The levels played so far go on.</source>
        <translation>The levels played so far go on.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>&lt;p&gt;Some browsers keep Ctrl+N for a new window of their own: the New Game button does the same.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Some browsers keep Ctrl+N for a new window of their own: the New Game button does the same.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Sound&lt;/h3&gt;&lt;p&gt;A browser lets a page play sound only once you have clicked on it or pressed a key: the cues before that, such as the intro&apos;s, are not heard.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sound&lt;/h3&gt;&lt;p&gt;A browser lets a page play sound only once you have clicked on it or pressed a key: the cues before that, such as the intro&apos;s, are not heard.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This browser keeps the table, the sound switch and your name for your next visit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This browser keeps the table, the sound switch and your name for your next visit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Levels:</translation>
    </message>
    <message>
        <source>Levels played</source>
        <translation>Levels played</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>the game&apos;s own</translation>
    </message>
    <message>
        <source>Play a folder of your own...</source>
        <translation>Play a folder of your own...</translation>
    </message>
    <message>
        <source>Next levels</source>
        <translation>Next levels</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Level number</translation>
    </message>
    <message>
        <source>Playing field</source>
        <translation>Playing field</translation>
    </message>
    <message>
        <source>Kryolana has ended: reload the page to play again.</source>
        <translation>Kryolana has ended: reload the page to play again.</translation>
    </message>
    <message>
        <source>The folder %1 holds more than %2 files: it is not a folder of levels.</source>
        <translation>The folder %1 holds more than %2 files: it is not a folder of levels.</translation>
    </message>
    <message>
        <source>The file %1 is too big for a level or a picture (%2 bytes).</source>
        <translation>The file %1 is too big for a level or a picture (%2 bytes).</translation>
    </message>
    <message>
        <source>The folder %1 is too big for a folder of levels.</source>
        <translation>The folder %1 is too big for a folder of levels.</translation>
    </message>
    <message>
        <source>The browser keeps no more data for this page: the folder %1 is played now but not kept for your next visit.</source>
        <translation>The browser keeps no more data for this page: the folder %1 is played now but not kept for your next visit.</translation>
    </message>
    <message>
        <source>the browser keeps no more data for this page.</source>
        <translation>the browser keeps no more data for this page.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;Play a folder of levels of your own, or a pack (a .kryolana file), with the Levels... button or the button below the game, or drop the folder or the pack on the page. The browser keeps it for your next visit, in the list below the game, with a high-score table of its own.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;Play a folder of levels of your own, or a pack (a .kryolana file), with the Levels... button or the button below the game, or drop the folder or the pack on the page. The browser keeps it for your next visit, in the list below the game, with a high-score table of its own.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>or drop a folder of levels or a pack on the page.</source>
        <translation>or drop a folder of levels or a pack on the page.</translation>
    </message>
    <message>
        <source>Drop a folder of levels or a pack (a .kryolana file) on the page to play it.</source>
        <translation>Drop a folder of levels or a pack (a .kryolana file) on the page to play it.</translation>
    </message>
    <message>
        <source>The pack %1 is too big for a pack of levels.</source>
        <translation>The pack %1 is too big for a pack of levels.</translation>
    </message>
</context>
</TS>
