<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot be reached: %1</source>
        <translation>nie je dostupný: %1</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>taký priečinok neexistuje</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nedá sa čítať: %1</translation>
    </message>
    <message>
        <source>no level0.txt here, so no levels to play</source>
        <translation>nie je tu level0.txt, takže tu nie sú levely na hranie</translation>
    </message>
    <message>
        <source>Edit the level FILE in the level editor; a new file starts from the pictures in its folder.</source>
        <translation>Otvorí level SÚBOR v editore levelov; nový súbor začne s obrázkami zo svojho priečinka.</translation>
    </message>
    <message>
        <source>Play the level FILE at once: the game plays the levels of FILE&apos;s folder, starting with this one.</source>
        <translation>Hneď spustí level SÚBOR: hra hrá levely z priečinka súboru SÚBOR, počnúc týmto.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>PRIEČINOK</translation>
    </message>
    <message>
        <source>--edit and --play take one level file and nothing else</source>
        <translation>--edit a --play berú jeden súbor levelu a nič iné</translation>
    </message>
    <message>
        <source>one folder of levels at most</source>
        <translation>najviac jeden priečinok s levelmi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>upozornenie: </translation>
    </message>
    <message>
        <source>kryolana --help lists what it takes.</source>
        <translation>Čo program prijíma, vypíše kryolana --help.</translation>
    </message>
    <message>
        <source>--check goes with neither --edit nor --play</source>
        <translation>--check nejde ani s --edit, ani s --play</translation>
    </message>
    <message>
        <source>--edit and --play need the name of a level file</source>
        <translation>--edit a --play potrebujú meno súboru levelu</translation>
    </message>
    <message>
        <source>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --check, --help and --version need none</source>
        <translation>nie je displej, na ktorom by sa otvorilo okno (nie je nastavené ani DISPLAY, ani WAYLAND_DISPLAY); --check, --help a --version ho nepotrebujú</translation>
    </message>
    <message>
        <source>no level0.txt in this pack, so no levels to play</source>
        <translation>v tomto balíku nie je level0.txt, takže v ňom nie sú levely na hranie</translation>
    </message>
    <message>
        <source>cannot be played: %1</source>
        <translation>nedá sa hrať: %1</translation>
    </message>
    <message>
        <source>Check the level files FILE... the way the game loads them, and play nothing: one line for each, OK or the error, then the warnings. A FOLDER is checked as a whole set of levels, ending with a summary.</source>
        <translation>Skontroluje súbory levelov SÚBOR... tak, ako ich načítava hra, a nič nehrá: pre každý jeden riadok, OK alebo chybu, potom upozornenia. PRIEČINOK skontroluje ako celú sadu levelov a na konci ju zhrnie.</translation>
    </message>
    <message>
        <source>Pack the set of levels in FOLDER into one file to share, PACK, or FOLDER.kryolana beside it: its levels and exactly the pictures and sounds they use, once the set is checked.</source>
        <translation>Zabalí sadu levelov z priečinka PRIEČINOK do jedného súboru na zdieľanie, BALÍK, alebo PRIEČINOK.kryolana vedľa neho: jej levely a presne tie obrázky a zvuky, ktoré používajú, keď je sada skontrolovaná.</translation>
    </message>
    <message>
        <source>Kryolana, a small arcade game: eat the food, dodge the ice.
kryolana plays the game&apos;s own levels; kryolana FOLDER plays the levels, pictures
and sounds in FOLDER, kryolana PACK those packed in PACK, a .kryolana file;
kryolana --check FILE... checks level files or folders;
kryolana --edit FILE edits one; kryolana --pack FOLDER [PACK] makes a pack.</source>
        <translation>Kryolana, malá arkádová hra: zjedz jedlo, vyhni sa ľadu.
kryolana hrá levely hry; kryolana PRIEČINOK hrá levely, obrázky a zvuky
z priečinka PRIEČINOK, kryolana BALÍK tie zabalené v súbore BALÍK (.kryolana);
kryolana --check SÚBOR... skontroluje súbory levelov alebo priečinky;
kryolana --edit SÚBOR jeden upraví; kryolana --pack PRIEČINOK [BALÍK] vytvorí balík.</translation>
    </message>
    <message>
        <source>A folder of levels to play, with level0.txt, or a pack of one.</source>
        <translation>Priečinok s levelmi na hranie, v ktorom je level0.txt, alebo balík s nimi.</translation>
    </message>
    <message>
        <source>[FOLDER | PACK | --check FILE... | --edit FILE | --play FILE | --pack FOLDER [PACK]]</source>
        <translation>[PRIEČINOK | BALÍK | --check SÚBOR... | --edit SÚBOR | --play SÚBOR | --pack PRIEČINOK [BALÍK]]</translation>
    </message>
    <message>
        <source>error: </source>
        <translation>chyba: </translation>
    </message>
    <message numerus="yes">
        <source>%n level(s) playable of %1 in a game</source>
        <translation>
            <numerusform>%n level hrateľný z %1 v hre</numerusform>
            <numerusform>%n levely hrateľné z %1 v hre</numerusform>
            <numerusform>%n levelov hrateľných z %1 v hre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n chyba</numerusform>
            <numerusform>%n chyby</numerusform>
            <numerusform>%n chýb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n upozornenie</numerusform>
            <numerusform>%n upozornenia</numerusform>
            <numerusform>%n upozornení</numerusform>
        </translation>
    </message>
    <message>
        <source>--check needs the level files or folders to check</source>
        <translation>--check potrebuje súbory levelov alebo priečinky, ktoré má skontrolovať</translation>
    </message>
    <message>
        <source>--pack takes a folder of levels and, if wanted, the pack to write</source>
        <translation>--pack berie priečinok s levelmi a podľa potreby balík, ktorý má zapísať</translation>
    </message>
    <message>
        <source>a pack&apos;s name ends in %1</source>
        <translation>názov balíka sa končí na %1</translation>
    </message>
    <message>
        <source>not packed: the set would not play</source>
        <translation>nezabalené: sada by sa nedala hrať</translation>
    </message>
    <message>
        <source>not packed</source>
        <translation>nezabalené</translation>
    </message>
    <message>
        <source>the pack would not play as its folder does, so it is not kept</source>
        <translation>balík by sa nehral tak ako jeho priečinok, preto sa neponecháva</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levely</numerusform>
            <numerusform>%n levelov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 packed</source>
        <translation>zabalené: %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n súbor</numerusform>
            <numerusform>%n súbory</numerusform>
            <numerusform>%n súborov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown failure</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Too many sprites in the level file: at most %1 of a kind</source>
        <translation>Súbor levelu má priveľa postavičiek: najviac %1 jedného druhu</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Hodnota je mimo povoleného rozsahu</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Súbor %1 sa nedá zapísať: %2</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder, pipe or device: save the level under another name.</source>
        <translation>%1 nie je súbor, ale priečinok, rúra alebo zariadenie: uložte level pod iným názvom.</translation>
    </message>
    <message>
        <source>%1 belongs to another user: save your level under another name.</source>
        <translation>%1 patrí inému používateľovi: uložte svoj level pod iným názvom.</translation>
    </message>
    <message>
        <source>%1 is read-only: save your level under another name.</source>
        <translation>%1 je iba na čítanie: uložte svoj level pod iným názvom.</translation>
    </message>
    <message>
        <source>Cannot make the level set %1: %2.</source>
        <translation>Sadu levelov %1 sa nedá vytvoriť: %2.</translation>
    </message>
    <message>
        <source>Cannot make the level set %1: the game&apos;s own files in %2 cannot be read: %3.</source>
        <translation>Sadu levelov %1 sa nedá vytvoriť: vlastné súbory hry v %2 sa nedajú prečítať: %3.</translation>
    </message>
    <message>
        <source>Cannot make the level set %1: %2: %3.</source>
        <translation>Sadu levelov %1 sa nedá vytvoriť: %2: %3.</translation>
    </message>
    <message>
        <source>A level holds at most %1 enemies.</source>
        <translation>Level môže mať najviac %1 nepriateľov.</translation>
    </message>
    <message>
        <source>%1 could not be read, so the editor does not write over it.</source>
        <translation>%1 sa nepodarilo prečítať, preto ho editor neprepíše.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1.</source>
        <translation>Level sa nedá uložiť: %1.</translation>
    </message>
    <message>
        <source>%1 is one of the game&apos;s own levels: save your level under another name, in a level set of your own.</source>
        <translation>%1 je jeden z vlastných levelov hry: uložte svoj level pod iným názvom, do vlastnej sady levelov.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since the editor read or saved it. Saving would replace those changes with this level.</source>
        <translation>%1 sa na disku zmenil, odkedy ho editor prečítal alebo uložil. Uložením by ste tieto zmeny nahradili týmto levelom.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since the editor was opened. Saving would replace those changes with this level.</source>
        <translation>%1 sa na disku zmenil, odkedy bol editor otvorený. Uložením by ste tieto zmeny nahradili týmto levelom.</translation>
    </message>
    <message>
        <source>The level&apos;s pictures are too large: at most %1 pixels in all</source>
        <translation>Obrázky levelu sú priveľké: spolu najviac %1 pixelov</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Súbor %1 sa nedá otvoriť</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: unknown header size %1</source>
        <translation>Obrázok BMP nie je platný: neznáma veľkosť hlavičky %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: unsupported compression %1</source>
        <translation>Obrázok BMP nie je platný: nepodporovaná kompresia %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the width is %1</source>
        <translation>Obrázok BMP nie je platný: šírka je %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the height is 0</source>
        <translation>Obrázok BMP nie je platný: výška je 0</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the picture is too large (%1 by %2 pixels)</source>
        <translation>Obrázok BMP nie je platný: obrázok je priveľký (%1 × %2 pixelov)</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: unsupported bit count %1</source>
        <translation>Obrázok BMP nie je platný: nepodporovaný počet bitov na pixel %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the compression does not suit %1 bits per pixel</source>
        <translation>Obrázok BMP nie je platný: kompresia sa nehodí k %1 bitom na pixel</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a colour mask is empty</source>
        <translation>Obrázok BMP nie je platný: farebná maska je prázdna</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a colour mask is not contiguous</source>
        <translation>Obrázok BMP nie je platný: farebná maska nie je súvislá</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a colour mask lies outside the pixel</source>
        <translation>Obrázok BMP nie je platný: farebná maska siaha mimo pixela</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the colour masks overlap</source>
        <translation>Obrázok BMP nie je platný: farebné masky sa prekrývajú</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the colour masks are truncated</source>
        <translation>Obrázok BMP nie je platný: farebné masky sú useknuté</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the header is truncated</source>
        <translation>Obrázok BMP nie je platný: hlavička je useknutá</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a compressed picture cannot be top-down</source>
        <translation>Obrázok BMP nie je platný: komprimovaný obrázok nemôže byť uložený zhora nadol</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data offset points into the header</source>
        <translation>Obrázok BMP nie je platný: začiatok obrazových údajov ukazuje do hlavičky</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data offset is past the end of the file</source>
        <translation>Obrázok BMP nie je platný: začiatok obrazových údajov je za koncom súboru</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data is truncated</source>
        <translation>Obrázok BMP nie je platný: obrazové údaje sú useknuté</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: the pixel data runs on without drawing</source>
        <translation>Obrázok BMP nie je platný: obrazové údaje pokračujú bez kreslenia</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a run goes outside the picture</source>
        <translation>Obrázok BMP nie je platný: úsek siaha mimo obrázka</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: a delta goes outside the picture</source>
        <translation>Obrázok BMP nie je platný: posun siaha mimo obrázka</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Chyba pri čítaní údajov</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obrázok BMP nie je platný</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie je platné celé číslo</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Chyba vstupu alebo výstupu %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Neplatný názov súboru</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Priveľa otvorených súborov</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Prístup k súboru bol odmietnutý</translation>
    </message>
    <message>
        <source>Level file too large: at most %1 bytes</source>
        <translation>Súbor levelu je priveľký: najviac %1 bajtov</translation>
    </message>
    <message>
        <source>Level file line too long: at most %1 characters</source>
        <translation>Riadok súboru levelu je pridlhý: najviac %1 znakov</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Neplatné číslo</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nie je k dispozícii dosť časovačov</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>taký súbor neexistuje</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nedá sa prečítať (%1)</translation>
    </message>
    <message>
        <source>it holds %1 entries, more than the %2 a pack may hold</source>
        <translation>má %1 položiek, viac ako %2, ktoré balík smie mať</translation>
    </message>
    <message>
        <source>it is not a pack that can be read (%1)</source>
        <translation>nie je to balík, ktorý sa dá prečítať (%1)</translation>
    </message>
    <message>
        <source>it holds no files</source>
        <translation>nemá žiadne súbory</translation>
    </message>
    <message>
        <source>its entry %1 cannot be read</source>
        <translation>jeho položka %1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>its entry %1 is named outside the pack</source>
        <translation>jeho položka %1 má názov mimo balíka</translation>
    </message>
    <message>
        <source>its entry %1 is a link, which a pack may not hold</source>
        <translation>jeho položka %1 je odkaz, aký balík nesmie obsahovať</translation>
    </message>
    <message>
        <source>its entry %1 is encrypted</source>
        <translation>jeho položka %1 je zašifrovaná</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2</source>
        <translation>jeho položka %1 sa rozbalí na viac ako %2</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2 times its packed size, as a zip bomb does</source>
        <translation>jeho položka %1 sa rozbalí na viac ako %2-násobok svojej zbalenej veľkosti, ako to robí zip bomba</translation>
    </message>
    <message>
        <source>its entries unpack to more than %1</source>
        <translation>jeho položky sa rozbalia na viac ako %1</translation>
    </message>
    <message>
        <source>%1 holds a line end</source>
        <translation>%1 obsahuje koniec riadku</translation>
    </message>
    <message>
        <source>%1 is longer than a line may be (%2 characters)</source>
        <translation>%1 je dlhší, ako môže byť riadok (%2 znakov)</translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation>%1 je väčší ako %2</translation>
    </message>
    <message>
        <source>the food count is negative</source>
        <translation>počet kúskov jedla je záporný</translation>
    </message>
    <message>
        <source>the background picture&apos;s name</source>
        <translation>názov obrázka pozadia</translation>
    </message>
    <message>
        <source>the food count</source>
        <translation>počet kúskov jedla</translation>
    </message>
    <message>
        <source>the food picture&apos;s name</source>
        <translation>názov obrázka jedla</translation>
    </message>
    <message>
        <source>the player&apos;s picture&apos;s name</source>
        <translation>názov obrázka hráča</translation>
    </message>
    <message>
        <source>the enemy picture&apos;s name</source>
        <translation>názov obrázka nepriateľa</translation>
    </message>
    <message>
        <source>the number of enemies</source>
        <translation>počet nepriateľov</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 sa nedá zapísať: %2</translation>
    </message>
    <message>
        <source>cannot put the pack in place at %1: %2</source>
        <translation>balík sa nedá uložiť na miesto %1: %2</translation>
    </message>
    <message>
        <source>The pack&apos;s entry %1 is larger than %2</source>
        <translation>Položka balíka %1 je väčšia ako %2</translation>
    </message>
    <message>
        <source>cannot pack %1: %2</source>
        <translation>%1 sa nedá zabaliť: %2</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Kryolana</source>
        <translation>Kryolana</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Paused - click to go on</source>
        <translation>Pauza – pokračuj kliknutím</translation>
    </message>
    <message>
        <source>Zadany level neexistuje!!!</source>
        <translation>Zadaný level neexistuje!</translation>
    </message>
    <message>
        <source>Level Completed!!!</source>
        <translation>Level dokončený!</translation>
    </message>
    <message>
        <source>Podarilo sa ti prejst vsetky levely
Tymto ti gratulujem
Tvoje skore je:%1</source>
        <translation>Podarilo sa ti prejsť všetky levely.
Týmto ti gratulujem!
Tvoje skóre je: %1</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Konečné skóre: %1</translation>
    </message>
    <message>
        <source>New Game starts a game</source>
        <translation>Hru začneš tlačidlom Nová hra</translation>
    </message>
    <message>
        <source>Game over
Final score: %1</source>
        <translation>Koniec hry
Konečné skóre: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec hry</translation>
    </message>
    <message>
        <source>Practice, not in the high scores: the extra-life threshold changed during the game.
Final score: %1</source>
        <translation>Tréning, do najlepších skóre nejde: hranica pre život navyše sa počas hry zmenila.
Konečné skóre: %1</translation>
    </message>
    <message>
        <source>Practice, not in the high scores: the extra-life threshold was not a number above 0.
Final score: %1</source>
        <translation>Tréning, do najlepších skóre nejde: hranica pre život navyše nebola číslo väčšie ako 0.
Konečné skóre: %1</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>%1 is a link, so the game reads it but writes nothing over it; the settings last for this run only</source>
        <translation>%1 je odkaz, preto ho hra číta, ale nič doň nezapisuje; nastavenia platia len do konca tohto spustenia</translation>
    </message>
    <message>
        <source>%1 is not a file of settings, so the game leaves it as it is; the settings last for this run only</source>
        <translation>%1 nie je súbor nastavení, preto ho hra necháva tak; nastavenia platia len do konca tohto spustenia</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Kryolana Help</source>
        <translation>Pomocník hry Kryolana</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;tt&gt;kryolana --edit FILE&lt;/tt&gt; opens the level editor on a level, new or not: click the field to add an enemy, drag it to move it, drag its knob to turn it, and press F5 to play the level. Its own F1 tells more.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;tt&gt;kryolana --edit SÚBOR&lt;/tt&gt; otvorí editor levelov na leveli, novom či starom: kliknutím do poľa pridáte nepriateľa, ťahaním ho presuniete, ťahaním jeho úchytky ho otočíte a klávesom F5 si level zahráte. Viac povie jeho vlastný F1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The goal&lt;/h3&gt;&lt;p&gt;Your sprite follows the mouse over the field. Eat all the food for points and dodge the enemies: a hit costs a life, and for a second after it nothing can hit you. Each level starts with a three-second countdown. Whenever your points reach the number in the Difficulty box, that number is taken off them and you get an extra life. Clear a level and the next one begins.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a new game, at level 1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pause the game, and go on&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sound on or off&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;P and M work everywhere but in the memo box, where they are typed. The button beside the level box starts the level with that number, for practice.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cieľ hry&lt;/h3&gt;&lt;p&gt;Tvoja postavička sleduje myš po hracej ploche. Zjedz všetko jedlo, za ktoré dostaneš body, a vyhýbaj sa nepriateľom: zásah ťa stojí život a ešte sekundu po ňom ťa nič nezasiahne. Každý level sa začína trojsekundovým odpočítavaním. Vždy, keď tvoje body dosiahnu číslo v poli Obtiažnosť, toto číslo sa z nich odpočíta a dostaneš život navyše. Keď level vyčistíš, začne sa ďalší.&lt;/p&gt;&lt;h3&gt;Klávesy&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;nová hra od levelu 1&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pozastaviť hru a pokračovať&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zapnúť alebo vypnúť zvuk&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tento pomocník&lt;/td&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;P a M fungujú všade okrem poľa s poznámkami (memo), kde sa píšu. Tlačidlo vedľa poľa s číslom levelu spustí level s týmto číslom, na tréning.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The pause&lt;/h3&gt;&lt;p&gt;The game pauses when you press P or Pause, or switch to another window: the field stands still under a note. Press P or Pause again, or click the field, to go on.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pauza&lt;/h3&gt;&lt;p&gt;Hra sa pozastaví, keď stlačíš P alebo Pause alebo sa prepneš do iného okna: plocha zastane a ukáže oznam. Pokračuješ ďalším stlačením P alebo Pause, alebo kliknutím na plochu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;High scores&lt;/h3&gt;&lt;p&gt;A game begun with New Game and played to its end, by the last life lost or the last level cleared, enters the ten best of its levels when its points are high enough.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Najlepšie skóre&lt;/h3&gt;&lt;p&gt;Hra začatá tlačidlom Nová hra a dohraná do konca, stratou posledného života alebo prejdením posledného levelu, sa dostane medzi desať najlepších hier svojich levelov, ak má dosť bodov.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A level is a text file &lt;tt&gt;levelN.txt&lt;/tt&gt;: &lt;tt&gt;level0.txt&lt;/tt&gt; is the intro, &lt;tt&gt;level1.txt&lt;/tt&gt; the first level, and the game goes on with the next number as long as there is one. Its lines are: the background picture; the number of food items; the food picture; the player&apos;s picture; the enemy picture; the number of enemies; then a line for each enemy with its x, y (0 to 400), heading in degrees (0 up, 90 right) and speed in pixels per tick. The pictures are Windows bitmaps (.bmp), named relative to the folder; the colour of a sprite&apos;s bottom-left pixel is see-through.%1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Level je textový súbor &lt;tt&gt;levelN.txt&lt;/tt&gt;: &lt;tt&gt;level0.txt&lt;/tt&gt; je úvod, &lt;tt&gt;level1.txt&lt;/tt&gt; prvý level a hra pokračuje ďalším číslom, kým nejaké je. Jeho riadky sú: obrázok pozadia; počet kúskov jedla; obrázok jedla; obrázok hráča; obrázok nepriateľa; počet nepriateľov; potom pre každého nepriateľa riadok s jeho x, y (0 až 400), smerom v stupňoch (0 hore, 90 vpravo) a rýchlosťou v pixeloch za takt. Obrázky sú bitmapy Windows (.bmp) s menami vzhľadom na priečinok; farba ľavého dolného pixelu postavičky je priehľadná.%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;koniec&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source> &lt;tt&gt;kryolana --check FILE...&lt;/tt&gt; checks levels without playing them.</source>
        <translation> &lt;tt&gt;kryolana --check SÚBOR...&lt;/tt&gt; skontroluje levely bez hrania.</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;another set of levels, as the Levels... button: the game&apos;s own, one played before, a folder or a pack&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;iná sada levelov, ako tlačidlo Levely...: levely hry, sada hraná predtým, priečinok alebo balík&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;The levels played now are in &lt;b&gt;%1&lt;/b&gt;. To play others, a folder of them or a pack (a &lt;tt&gt;.kryolana&lt;/tt&gt; file), choose them with Levels..., or start &lt;tt&gt;kryolana FOLDER&lt;/tt&gt; or &lt;tt&gt;kryolana PACK&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Levely&lt;/h3&gt;&lt;p&gt;Levely, ktoré práve hráš, sú v &lt;b&gt;%1&lt;/b&gt;. Iné, priečinok s levelmi alebo balík (súbor &lt;tt&gt;.kryolana&lt;/tt&gt;), vyberieš tlačidlom Levely... alebo spustíš &lt;tt&gt;kryolana PRIEČINOK&lt;/tt&gt; či &lt;tt&gt;kryolana BALÍK&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>Cannot open file: the line is empty.</source>
        <translation>Súbor sa nedá otvoriť: riadok je prázdny.</translation>
    </message>
    <message>
        <source>Cannot open file: the level file ends before this picture&apos;s name.</source>
        <translation>Súbor sa nedá otvoriť: súbor levelu končí pred menom tohto obrázka.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Súbor %1 sa nedá otvoriť.</translation>
    </message>
    <message>
        <source>the name has no level number: the game finds its levels by names of the form level&lt;N&gt;.txt.</source>
        <translation>meno nemá číslo levelu: hra hľadá svoje levely podľa mien v tvare level&lt;N&gt;.txt.</translation>
    </message>
    <message>
        <source>the countdown picture %1, drawn at the start of every level: %2</source>
        <translation>obrázok odpočítavania %1, ktorý sa kreslí na začiatku každého levelu: %2</translation>
    </message>
    <message>
        <source>the file starts with a UTF-8 byte order mark (\xEF\xBB\xBF), which the game reads as part of the background picture&apos;s name: save the file without one</source>
        <translation>súbor sa začína značkou poradia bajtov UTF-8 (\xEF\xBB\xBF), ktorú hra prečíta ako časť mena obrázka pozadia: ulož súbor bez nej</translation>
    </message>
    <message>
        <source>the file is UTF-16 text, which the game reads one byte at a time: save it as plain text (UTF-8 without a byte order mark)</source>
        <translation>súbor je text v UTF-16, ktorý hra číta po jednom bajte: ulož ho ako obyčajný text (UTF-8 bez značky poradia bajtov)</translation>
    </message>
    <message>
        <source>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed) before the file ends: the rest are 0</source>
        <translation>riadok nepriateľa %1 obsahuje %2 zo svojich 4 čísel (X, Y, smer, rýchlosť) a súbor sa končí: ostatné sú 0</translation>
    </message>
    <message>
        <source>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from line %3 and skips what follows them there</source>
        <translation>riadok nepriateľa %1 obsahuje %2 zo svojich 4 čísel (X, Y, smer, rýchlosť): hra vezme ostatné z riadka %3 a preskočí, čo za nimi nasleduje</translation>
    </message>
    <message>
        <source>enemy %1&apos;s line holds %2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from the lines after it, up to line %3, and skips what follows them there</source>
        <translation>riadok nepriateľa %1 obsahuje %2 zo svojich 4 čísel (X, Y, smer, rýchlosť): hra vezme ostatné z nasledujúcich riadkov až po riadok %3 a preskočí, čo za nimi nasleduje</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemies: enemy %3 stands still at 0,0</source>
        <translation>počet nepriateľov je %1, no súbor sa končí po %2 nepriateľoch: nepriateľ %3 stojí na mieste v 0,0</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemies: enemies %3 to %1 stand still at 0,0</source>
        <translation>počet nepriateľov je %1, no súbor sa končí po %2 nepriateľoch: nepriatelia %3 až %1 stoja na mieste v 0,0</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemy: enemy %3 stands still at 0,0</source>
        <translation>počet nepriateľov je %1, no súbor sa končí po %2 nepriateľovi: nepriateľ %3 stojí na mieste v 0,0</translation>
    </message>
    <message>
        <source>the enemy count is %1, but the file ends after %2 enemy: enemies %3 to %1 stand still at 0,0</source>
        <translation>počet nepriateľov je %1, no súbor sa končí po %2 nepriateľovi: nepriatelia %3 až %1 stoja na mieste v 0,0</translation>
    </message>
    <message>
        <source>text after the %1 enemy that the count on line %2 asks for: the game never reads it</source>
        <translation>text za %1 nepriateľom, ktorého žiada počet na riadku %2: hra ho nikdy neprečíta</translation>
    </message>
    <message>
        <source>text after the %1 enemies that the count on line %2 asks for: the game never reads it</source>
        <translation>text za %1 nepriateľmi, ktorých žiada počet na riadku %2: hra ho nikdy neprečíta</translation>
    </message>
    <message>
        <source>enemy %1 starts at %2,%3, not wholly on the field: its picture of %4 by %5 fits from 0 to %6 across and 0 to %7 down</source>
        <translation>nepriateľ %1 začína na %2,%3, nie celý na ploche: jeho obrázok %4 na %5 sa zmestí od 0 do %6 vodorovne a od 0 do %7 zvisle</translation>
    </message>
    <message>
        <source>enemy %1 starts on the player, who starts at 200,200</source>
        <translation>nepriateľ %1 začína na hráčovi, ktorý začína na 200,200</translation>
    </message>
    <message>
        <source>enemy %1 moves %2 pixels a tick, more than its picture&apos;s shorter side (%3): it can pass through the player</source>
        <translation>nepriateľ %1 sa posúva o %2 pixelov za takt, viac než je kratšia strana jeho obrázka (%3): môže hráčom prejsť</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; has a blank at its start or end</source>
        <translation>meno obrázka „%1“ má na začiatku alebo na konci medzeru</translation>
    </message>
    <message>
        <source>the background is %1 by %2 pixels, not 400 by 400</source>
        <translation>pozadie má %1 na %2 pixelov, nie 400 na 400</translation>
    </message>
    <message>
        <source>the food picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</source>
        <translation>obrázok jedla %1 má celý svoju priehľadnú farbu (farbu ľavého dolného pixelu): nič z neho nie je vidieť</translation>
    </message>
    <message>
        <source>the food picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</source>
        <translation>obrázok jedla %1 vyzerá ako štvorec: jeho priehľadná farba (farba ľavého dolného pixelu) nie je nikde inde na jeho okraji</translation>
    </message>
    <message>
        <source>the player&apos;s picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</source>
        <translation>obrázok hráča %1 má celý svoju priehľadnú farbu (farbu ľavého dolného pixelu): nič z neho nie je vidieť</translation>
    </message>
    <message>
        <source>the player&apos;s picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</source>
        <translation>obrázok hráča %1 vyzerá ako štvorec: jeho priehľadná farba (farba ľavého dolného pixelu) nie je nikde inde na jeho okraji</translation>
    </message>
    <message>
        <source>the enemy picture %1 is all its transparent colour (its bottom-left pixel&apos;s): nothing of it shows</source>
        <translation>obrázok nepriateľa %1 má celý svoju priehľadnú farbu (farbu ľavého dolného pixelu): nič z neho nie je vidieť</translation>
    </message>
    <message>
        <source>the enemy picture %1 shows as a box: its transparent colour (its bottom-left pixel&apos;s) is nowhere else on its border</source>
        <translation>obrázok nepriateľa %1 vyzerá ako štvorec: jeho priehľadná farba (farba ľavého dolného pixelu) nie je nikde inde na jeho okraji</translation>
    </message>
    <message>
        <source>the name has no level number: the game finds its levels by names of the form level&lt;N&gt;.txt</source>
        <translation>meno nemá číslo levelu: hra hľadá svoje levely podľa mien v tvare level&lt;N&gt;.txt</translation>
    </message>
    <message>
        <source>the level cannot be saved: %1.</source>
        <translation>level sa nedá uložiť: %1.</translation>
    </message>
    <message>
        <source>the picture name &quot;%1&quot; leads out of the level&apos;s folder: the levels will not play from another folder or on another computer</source>
        <translation>meno obrázka „%1“ vedie mimo priečinka levelu: levely sa nebudú dať hrať z iného priečinka ani na inom počítači</translation>
    </message>
    <message>
        <source>is a folder, not a level file</source>
        <translation>je priečinok, nie súbor levelu</translation>
    </message>
    <message>
        <source>is not a regular file, so not a level file</source>
        <translation>nie je obyčajný súbor, takže ani súbor levelu</translation>
    </message>
    <message>
        <source>enemy %1 flies straight (heading %2): it only ever goes back and forth along its row, bouncing between two edges of the field</source>
        <translation>nepriateľ %1 letí rovno (smer %2): len sa pohybuje tam a späť po svojom riadku a odráža sa medzi dvoma okrajmi poľa</translation>
    </message>
    <message>
        <source>enemy %1 flies straight (heading %2): it only ever goes back and forth along its column, bouncing between two edges of the field</source>
        <translation>nepriateľ %1 letí rovno (smer %2): len sa pohybuje tam a späť po svojom stĺpci a odráža sa medzi dvoma okrajmi poľa</translation>
    </message>
    <message>
        <source>enemy %1 reaches the player&apos;s start (200,200) %2 s into play, right after the countdown: a player who has not moved yet loses a life</source>
        <translation>nepriateľ %1 dosiahne štart hráča (200,200) %2 s po začiatku hry, hneď po odpočítavaní: hráč, ktorý sa ešte nepohol, príde o život</translation>
    </message>
    <message>
        <source>Range check error: the food count is below 0; it must be from 0 to %1.</source>
        <translation>Hodnota je mimo povoleného rozsahu: počet kúskov jedla je menší ako 0; musí byť od 0 do %1.</translation>
    </message>
    <message>
        <source>Range check error: the enemy count is below 0; it must be from 0 to %1.</source>
        <translation>Hodnota je mimo povoleného rozsahu: počet nepriateľov je menší ako 0; musí byť od 0 do %1.</translation>
    </message>
    <message>
        <source>Invalid numeric input: &quot;%1&quot;.</source>
        <translation>Neplatné číslo: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>This folder holds no pictures (.bmp files): put the level&apos;s background and sprites beside the level file.</source>
        <translation>V tomto priečinku nie sú žiadne obrázky (súbory .bmp): daj pozadie a postavičky levelu vedľa súboru levelu.</translation>
    </message>
    <message>
        <source>A new level, with the pictures of %1.</source>
        <translation>Nový level s obrázkami z levelu %1.</translation>
    </message>
    <message>
        <source>None of the .bmp files in this folder is a picture the game can read.</source>
        <translation>Žiadny zo súborov .bmp v tomto priečinku nie je obrázok, ktorý hra vie prečítať.</translation>
    </message>
    <message>
        <source>A new level, with pictures chosen from this folder: choose others beside the field.</source>
        <translation>Nový level s obrázkami vybranými z tohto priečinka: iné vyberieš vedľa plochy.</translation>
    </message>
    <message>
        <source>the game plays only levels named level&lt;N&gt;.txt, such as level11.txt</source>
        <translation>hra hrá iba levely s menom level&lt;N&gt;.txt, napríklad level11.txt</translation>
    </message>
    <message>
        <source>no such level file</source>
        <translation>taký súbor levelu neexistuje</translation>
    </message>
    <message>
        <source>no level0.txt beside it: a folder of levels needs one, shown behind the title</source>
        <translation>vedľa neho nie je level0.txt: priečinok s levelmi ho potrebuje, ukazuje sa za titulkom</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Priečinok %1 neexistuje.</translation>
    </message>
    <message>
        <source>Line %1: %2 The editor cannot read this file, so it leaves it as it is.</source>
        <translation>Riadok %1: %2 Editor tento súbor nevie prečítať, preto ho nechá tak, ako je.</translation>
    </message>
    <message>
        <source>%1 The editor cannot read this file, so it leaves it as it is.</source>
        <translation>%1 Editor tento súbor nevie prečítať, preto ho nechá tak, ako je.</translation>
    </message>
    <message>
        <source>Saving writes this file afresh, one item a line: notes after the numbers, blank lines and anything after the last enemy are not kept.</source>
        <translation>Uloženie zapíše tento súbor nanovo, jednu položku na riadok: poznámky za číslami, prázdne riadky a všetko za posledným nepriateľom sa nezachovajú.</translation>
    </message>
    <message>
        <source>A new level, with the pictures of the game&apos;s first level.</source>
        <translation>Nový level s obrázkami prvého levelu hry.</translation>
    </message>
    <message>
        <source>This is one of the game&apos;s own levels, which stay as they are: to change it, save a copy into a level set of your own (Save As).</source>
        <translation>Toto je jeden z vlastných levelov hry, ktoré zostávajú, aké sú: ak ho chcete zmeniť, uložte si kópiu do vlastnej sady levelov (Uložiť ako).</translation>
    </message>
</context>
<context>
    <name>LevelEditorWindow</name>
    <message>
        <source>Kryolana level editor</source>
        <translation>Editor levelov Kryolana</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>Spus&amp;tiť</translation>
    </message>
    <message>
        <source>Fly the enemies at the game&apos;s 50 ticks a second; again to stop and put them back</source>
        <translation>Nechá nepriateľov letieť ako v hre, 50 taktov za sekundu; ďalšie stlačenie ich zastaví a vráti na miesto</translation>
    </message>
    <message>
        <source>Click to add an enemy, drag it to move it, drag its knob to turn it.</source>
        <translation>Kliknutím pridáš nepriateľa, ťahaním ho presunieš, ťahaním za jeho úchyt ho otočíš.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Pozadie</translation>
    </message>
    <message>
        <source>F&amp;ood</source>
        <translation>&amp;Jedlo</translation>
    </message>
    <message>
        <source>Food &amp;count</source>
        <translation>&amp;Množstvo jedla</translation>
    </message>
    <message>
        <source>The food lies where chance puts it when the level starts, so the field shows none</source>
        <translation>Jedlo leží tam, kam ho na začiatku levelu rozhodí náhoda, preto ho plocha neukazuje</translation>
    </message>
    <message>
        <source> pieces, placed at random</source>
        <translation> ks, na náhodných miestach</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Hráč</translation>
    </message>
    <message>
        <source>E&amp;nemies</source>
        <translation>&amp;Nepriatelia</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Nepriatelia</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Pri&amp;dať</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstrániť</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Left edge of its picture, 0 at the field&apos;s left</source>
        <translation>Ľavý okraj jeho obrázka, 0 je ľavý okraj plochy</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Top edge of its picture, 0 at the field&apos;s top</source>
        <translation>Horný okraj jeho obrázka, 0 je horný okraj plochy</translation>
    </message>
    <message>
        <source>&amp;Heading</source>
        <translation>Sm&amp;er</translation>
    </message>
    <message>
        <source>A compass bearing: 0 flies up, 90 right, 180 down, 270 left</source>
        <translation>Smer ako na kompase: 0 letí hore, 90 vpravo, 180 dole, 270 vľavo</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Rýchlosť</translation>
    </message>
    <message>
        <source>Pixels per game tick, 50 ticks a second: 1 crosses the field in eight seconds</source>
        <translation>Pixely za takt hry, 50 taktov za sekundu: pri 1 preletí plochu za osem sekúnd</translation>
    </message>
    <message>
        <source> pixels a tick</source>
        <translation> px za takt</translation>
    </message>
    <message>
        <source>What the check says</source>
        <translation>Čo hovorí kontrola</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložiť &amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Play in the Game</source>
        <translation>&amp;Hrať v hre</translation>
    </message>
    <message>
        <source>Save, and play this level in the game in a window of its own</source>
        <translation>Uloží level a zahrá ho v hre, vo vlastnom okne</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>&amp;Add Enemy</source>
        <translation>Pridať &amp;nepriateľa</translation>
    </message>
    <message>
        <source>&amp;Delete Enemy</source>
        <translation>&amp;Odstrániť nepriateľa</translation>
    </message>
    <message>
        <source>%1%2: at %3,%4, heading %5, speed %6</source>
        <translation>%1%2: na %3,%4, smer %5, rýchlosť %6</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Uložiť zmeny v súbore %1?</translation>
    </message>
    <message>
        <source>This file cannot be read. It is left as it is.</source>
        <translation>Tento súbor sa nedá prečítať. Zostane tak, ako je.</translation>
    </message>
    <message>
        <source>%1[*] - Kryolana level editor</source>
        <translation>%1[*] – Editor levelov Kryolana</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Riadok %1: </translation>
    </message>
    <message>
        <source>error: </source>
        <translation>chyba: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>upozornenie: </translation>
    </message>
    <message>
        <source>Nothing: the level loads and plays well.</source>
        <translation>Nič: level sa načíta a dobre sa hrá.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žiadny)</translation>
    </message>
    <message>
        <source> (not in the folder)</source>
        <translation> (nie je v priečinku)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uložené: %1</translation>
    </message>
    <message>
        <source>Save the level as</source>
        <translation>Uložiť level ako</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Levely (*.txt)</translation>
    </message>
    <message>
        <source>Cannot play %1 in the game: %2.</source>
        <translation>%1 sa nedá hrať v hre: %2.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Hru sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;taviť</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>&amp;New level set...</source>
        <translation>&amp;Nová sada levelov...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otvoriť...</translation>
    </message>
    <message>
        <source>&amp;Import picture...</source>
        <translation>&amp;Importovať obrázok...</translation>
    </message>
    <message>
        <source>There is no folder %1. Make it a new level set? The game&apos;s intro, countdown pictures, sounds and pictures are copied in, so that the level can be saved and played (F5) at once.</source>
        <translation>Priečinok %1 neexistuje. Vytvoriť z neho novú sadu levelov? Skopíruje sa doň úvod hry, obrázky odpočítavania, zvuky a obrázky, aby sa level dal hneď uložiť a zahrať (F5).</translation>
    </message>
    <message>
        <source>&amp;Make the set</source>
        <translation>&amp;Vytvoriť sadu</translation>
    </message>
    <message>
        <source>The game&apos;s own files are not installed here, so a level set cannot be made from them.</source>
        <translation>Vlastné súbory hry tu nie sú nainštalované, takže sa z nich sada levelov nedá vytvoriť.</translation>
    </message>
    <message>
        <source>mylevels</source>
        <translation>mojelevely</translation>
    </message>
    <message>
        <source>Open a level</source>
        <translation>Otvoriť level</translation>
    </message>
    <message>
        <source>Import a picture</source>
        <translation>Importovať obrázok</translation>
    </message>
    <message>
        <source>Windows bitmaps (*.bmp *.BMP)</source>
        <translation>Bitmapy Windows (*.bmp *.BMP)</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can show: %2</source>
        <translation>%1 nie je obrázok, ktorý hra vie zobraziť: %2</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a file named %1: rename the picture to import it.</source>
        <translation>V priečinku levelu už je súbor s názvom %1: ak chcete obrázok importovať, premenujte ho.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 sa nedá skopírovať: %2</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Importovaný %1</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradiť</translation>
    </message>
    <message>
        <source>Kryolana level editor help</source>
        <translation>Pomocník editora levelov Kryolana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>Pack the level set as</source>
        <translation>Zabaliť sadu levelov ako</translation>
    </message>
    <message>
        <source>Level packs (*%1)</source>
        <translation>Balíky levelov (*%1)</translation>
    </message>
    <message>
        <source>Pac&amp;k level set...</source>
        <translation>Za&amp;baliť sadu levelov...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more: kryolana --check lists them all.</source>
        <translation>
            <numerusform>a ešte %n: všetky vypíše kryolana --check.</numerusform>
            <numerusform>a ešte %n: všetky vypíše kryolana --check.</numerusform>
            <numerusform>a ešte %n: všetky vypíše kryolana --check.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 už existuje. Nahradiť?</translation>
    </message>
    <message>
        <source>%1 and %2 packed into %3.</source>
        <translation>Do %3 sa zabalili: %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n level(s)</source>
        <translation>
            <numerusform>%n level</numerusform>
            <numerusform>%n levely</numerusform>
            <numerusform>%n levelov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n súbor</numerusform>
            <numerusform>%n súbory</numerusform>
            <numerusform>%n súborov</numerusform>
        </translation>
    </message>
    <message>
        <source>The level set would not play, so it is not packed:
%1</source>
        <translation>Sada levelov by sa nedala hrať, preto sa nezabalila:
%1</translation>
    </message>
    <message>
        <source>The level set cannot be packed:
%1</source>
        <translation>Sadu levelov sa nedá zabaliť:
%1</translation>
    </message>
    <message>
        <source>The pack would not play as the folder does, so it is not kept:
%1</source>
        <translation>Balík by sa nehral tak ako priečinok, preto sa neponecháva:
%1</translation>
    </message>
    <message>
        <source>The pack cannot be written: %1</source>
        <translation>Balík sa nedá zapísať: %1</translation>
    </message>
    <message>
        <source>A level is a text file levelN.txt in a folder of levels, its pictures beside it. The field shows it as the game will: click to add an enemy, drag an enemy to move it, drag its knob to turn its heading (0 up, 90 right). The thick yellow line is the selected enemy&apos;s path over the next five seconds, the thin ones the others&apos; over two seconds. A red ring marks an enemy the check warns of; the list beside the field says why, and a click there selects it.

Keys: Ctrl+Z undo and Ctrl+Shift+Z redo (also while typing a number), Ctrl+S save, F5 save and play the level in the game, Delete remove the selected enemy, Ctrl+Q quit. Alt and the underlined letter goes to a box.

Every level starts with a three-second countdown, and the player stands at 200,200 until the mouse moves: an enemy that reaches that spot in the first seconds of play costs a life at once, and is warned of.

The game plays the levels of a folder that holds level0.txt (its intro, shown behind the title) and the countdown&apos;s pictures cas1.bmp to cas3.bmp. kryolana --check FILE checks a level without playing it, and File &gt; Pack level set packs the whole set into one file to share.</source>
        <translation>Level je textový súbor levelN.txt v priečinku s levelmi, jeho obrázky ležia vedľa neho. Pole ho ukazuje tak, ako ho ukáže hra: kliknutím pridáte nepriateľa, ťahaním nepriateľa ho presuniete, ťahaním jeho úchytky otočíte jeho smer (0 hore, 90 doprava). Hrubá žltá čiara je dráha vybraného nepriateľa na najbližších päť sekúnd, tenké čiary dráhy ostatných na dve sekundy. Červený krúžok označuje nepriateľa, na ktorého kontrola upozorňuje; zoznam vedľa poľa hovorí prečo a kliknutím naň ho vyberiete.

Klávesy: Ctrl+Z späť a Ctrl+Shift+Z znova (aj počas písania čísla), Ctrl+S uložiť, F5 uložiť a zahrať level v hre, Delete odstrániť vybraného nepriateľa, Ctrl+Q koniec. Alt a podčiarknuté písmeno prejde do poľa.

Každý level sa začína trojsekundovým odpočítavaním a hráč stojí na 200,200, kým sa myš nepohne: nepriateľ, ktorý sa na toto miesto dostane v prvých sekundách hry, hneď stojí život, a preto naň kontrola upozorní.

Hra hrá levely z priečinka, ktorý obsahuje level0.txt (jej úvod, zobrazený za názvom) a obrázky odpočítavania cas1.bmp až cas3.bmp. kryolana --check SÚBOR skontroluje level bez hrania a Súbor &gt; Zabaliť sadu levelov zabalí celú sadu do jedného súboru na zdieľanie.</translation>
    </message>
    <message>
        <source>There is no folder for this level yet.</source>
        <translation>Priečinok pre tento level zatiaľ neexistuje.</translation>
    </message>
</context>
<context>
    <name>LevelPack</name>
    <message>
        <source>%1 lies outside the set&apos;s folder</source>
        <translation>%1 leží mimo priečinka sady</translation>
    </message>
    <message>
        <source>there is no %1</source>
        <translation>%1 neexistuje</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is larger than a pack holds</source>
        <translation>%1 sa nedá prečítať alebo je väčší, než balík pojme</translation>
    </message>
</context>
<context>
    <name>LevelSetCheck</name>
    <message>
        <source>the countdown picture %1, drawn at the start of every level: %2</source>
        <translation>obrázok odpočítavania %1, ktorý sa kreslí na začiatku každého levelu: %2</translation>
    </message>
    <message>
        <source>no sound cue %1: the game is silent there</source>
        <translation>chýba zvuk %1: hra je v tej chvíli ticho</translation>
    </message>
    <message>
        <source>the sound cue %1 is not a plain PCM wave file of at most %2 MB: the game is silent there</source>
        <translation>zvuk %1 nie je obyčajný súbor WAVE s PCM s veľkosťou najviac %2 MB: hra je v tej chvíli ticho</translation>
    </message>
    <message>
        <source>no %1: the game shows it behind the title, so without it the set cannot start</source>
        <translation>chýba %1: hra ho ukazuje za názvom, takže bez neho sa sada nemôže začať</translation>
    </message>
    <message>
        <source>no %1: a new game starts there, so the set has no levels</source>
        <translation>chýba %1: tam sa začína nová hra, takže sada nemá levely</translation>
    </message>
    <message>
        <source>a game never reaches this level: level %1 is %2, and this name writes its number another way; Chose Level plays it as %3</source>
        <translation>hra sa k tomuto levelu nikdy nedostane: level %1 je %2 a tento názov píše svoje číslo inak; Vybrať level ho zahrá ako %3</translation>
    </message>
    <message>
        <source>a game never reaches this level: the levels stop after %1, as there is no %2; Chose Level plays it as %3</source>
        <translation>hra sa k tomuto levelu nikdy nedostane: levely sa končia po %1, lebo neexistuje %2; Vybrať level ho zahrá ako %3</translation>
    </message>
    <message>
        <source>a game never reaches this level: there is no %1 to start from; Chose Level plays it as %2</source>
        <translation>hra sa k tomuto levelu nikdy nedostane: neexistuje %1, ktorým by sa začala; Vybrať level ho zahrá ako %2</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>There is no %1.</source>
        <translation>%1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 holds no level0.txt, the intro a set of levels starts with, so it cannot be played.</source>
        <translation>V %1 nie je level0.txt, úvod, ktorým sa sada levelov začína, takže sa nedá hrať.</translation>
    </message>
    <message>
        <source>The pack %1 cannot be played: %2.</source>
        <translation>Balík %1 sa nedá hrať: %2.</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>A score of %1 makes the high scores! Your name:</source>
        <translation>So skóre %1 patríš medzi najlepších! Tvoje meno:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí pomocníka k voľbám príkazového riadka.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informácie o verzii.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí pomocníka aj s voľbami, ktoré patria Qt.</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>the file is too long</source>
        <translation>súbor je pridlhý</translation>
    </message>
    <message>
        <source>line %1: the file is cut short</source>
        <translation>riadok %1: súbor je useknutý</translation>
    </message>
    <message>
        <source>line %1: this is not a high-score file of a format known here</source>
        <translation>riadok %1: toto nie je súbor najlepších skóre v známom formáte</translation>
    </message>
    <message>
        <source>line %1: no folder of levels</source>
        <translation>riadok %1: chýba priečinok levelov</translation>
    </message>
    <message>
        <source>line %1: not an entry</source>
        <translation>riadok %1: toto nie je záznam</translation>
    </message>
    <message>
        <source>line %1: a number is not valid</source>
        <translation>riadok %1: číslo nie je platné</translation>
    </message>
    <message>
        <source>line %1: the date is not valid</source>
        <translation>riadok %1: dátum nie je platný</translation>
    </message>
    <message>
        <source>line %1: the name is not valid</source>
        <translation>riadok %1: meno nie je platné</translation>
    </message>
    <message>
        <source>line %1: the entries are out of order or too many</source>
        <translation>riadok %1: záznamy nie sú v poradí alebo ich je priveľa</translation>
    </message>
    <message>
        <source>line %1: the number of entries does not match</source>
        <translation>riadok %1: počet záznamov nesedí</translation>
    </message>
    <message>
        <source>line %1: the check does not match: the file has been changed</source>
        <translation>riadok %1: kontrolný súčet nesedí: súbor bol zmenený</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it belongs to the levels in %1</source>
        <translation>patrí levelom v %1</translation>
    </message>
    <message>
        <source>The high-score table %1 cannot be used (%2), nor moved aside; new scores are not kept.</source>
        <translation>Tabuľku najlepších skóre %1 nemožno použiť (%2) ani odložiť nabok; nové skóre sa neuložia.</translation>
    </message>
    <message>
        <source>The high-score table could not be used (%1); it has been kept as %2, and a new table begins.</source>
        <translation>Tabuľku najlepších skóre nebolo možné použiť (%1); zostala uložená ako %2 a začína sa nová tabuľka.</translation>
    </message>
    <message>
        <source>The high-score table cannot be used now (%1).</source>
        <translation>Tabuľku najlepších skóre teraz nemožno použiť (%1).</translation>
    </message>
    <message>
        <source>This score could not be kept: %1</source>
        <translation>Toto skóre sa nepodarilo uložiť: %1</translation>
    </message>
    <message>
        <source>there is no data folder.</source>
        <translation>chýba priečinok na údaje.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>priečinok %1 sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>another game kept the table locked.</source>
        <translation>tabuľku mala zamknutú iná hra.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>do %1 sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>Another game was using the high-score table: this score waits beside it and joins it when the next score is kept.</source>
        <translation>Tabuľku najlepších skóre práve používala iná hra: toto skóre počká vedľa nej a pridá sa do nej, keď sa bude ukladať ďalšie skóre.</translation>
    </message>
    <message>
        <source>The high-score table %1 was written by a newer version of Kryolana: it is left as it is, and scores are not kept in it.</source>
        <translation>Tabuľku najlepších skóre %1 zapísala novšia verzia hry Kryolana: zostane tak, ako je, a skóre sa do nej neukladajú.</translation>
    </message>
    <message>
        <source>The levels in %1 have changed since they were last played: their high scores begin anew.</source>
        <translation>Levely v %1 sa od poslednej hry zmenili: ich najlepšie skóre sa začína odznova.</translation>
    </message>
</context>
<context>
    <name>ScoreTableDialog</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepšie skóre</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Poradie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Extra Life At</source>
        <translation>Život navyše pri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>No game has made the table yet.</source>
        <translation>Do tabuľky sa zatiaľ nedostala žiadna hra.</translation>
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
        <translation>Život</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Chose Level</source>
        <translation>Vybrať level</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Obtiažnosť</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepšie skóre</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation>Levely...</translation>
    </message>
    <message>
        <source>The game&apos;s own levels</source>
        <translation>Levely hry</translation>
    </message>
    <message>
        <source>A folder of levels...</source>
        <translation>Priečinok s levelmi...</translation>
    </message>
    <message>
        <source>A pack of levels...</source>
        <translation>Balík levelov...</translation>
    </message>
    <message>
        <source>Choose a folder of levels</source>
        <translation>Vyberte priečinok s levelmi</translation>
    </message>
    <message>
        <source>Choose a pack of levels</source>
        <translation>Vyberte balík levelov</translation>
    </message>
    <message>
        <source>Packs of levels (*.kryolana)</source>
        <translation>Balíky levelov (*.kryolana)</translation>
    </message>
    <message>
        <source>The levels played so far go on.</source>
        <translation>Doterajšie levely sa hrajú ďalej.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>&lt;p&gt;Some browsers keep Ctrl+N for a new window of their own: the New Game button does the same.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Niektoré prehliadače si Ctrl+N nechávajú na vlastné nové okno: to isté urobí tlačidlo Nová hra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Sound&lt;/h3&gt;&lt;p&gt;A browser lets a page play sound only once you have clicked on it or pressed a key: the cues before that, such as the intro&apos;s, are not heard.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zvuk&lt;/h3&gt;&lt;p&gt;Prehliadač dovolí stránke hrať zvuk, až keď na ňu klikneš alebo stlačíš kláves: zvuky pred tým, napríklad zvuky úvodu, nepočuť.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This browser keeps the table, the sound switch and your name for your next visit.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tento prehliadač si tabuľku, vypínač zvuku a tvoje meno zapamätá do ďalšej návštevy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Levely:</translation>
    </message>
    <message>
        <source>Levels played</source>
        <translation>Hrané levely</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>levely hry</translation>
    </message>
    <message>
        <source>Play a folder of your own...</source>
        <translation>Hrať vlastný priečinok...</translation>
    </message>
    <message>
        <source>Next levels</source>
        <translation>Ďalšie levely</translation>
    </message>
    <message>
        <source>Level number</source>
        <translation>Číslo levelu</translation>
    </message>
    <message>
        <source>Playing field</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>Kryolana has ended: reload the page to play again.</source>
        <translation>Kryolana skončila: ak chceš hrať znova, načítaj stránku znova.</translation>
    </message>
    <message>
        <source>The folder %1 holds more than %2 files: it is not a folder of levels.</source>
        <translation>Priečinok %1 obsahuje viac než %2 súborov: nie je to priečinok s levelmi.</translation>
    </message>
    <message>
        <source>The file %1 is too big for a level or a picture (%2 bytes).</source>
        <translation>Súbor %1 je na level alebo obrázok priveľký (%2 bajtov).</translation>
    </message>
    <message>
        <source>The folder %1 is too big for a folder of levels.</source>
        <translation>Priečinok %1 je na priečinok s levelmi priveľký.</translation>
    </message>
    <message>
        <source>The browser keeps no more data for this page: the folder %1 is played now but not kept for your next visit.</source>
        <translation>Prehliadač už pre túto stránku neuloží ďalšie údaje: priečinok %1 sa hrá teraz, ale do ďalšej návštevy sa nezapamätá.</translation>
    </message>
    <message>
        <source>the browser keeps no more data for this page.</source>
        <translation>prehliadač už pre túto stránku neuloží ďalšie údaje.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;Play a folder of levels of your own, or a pack (a .kryolana file), with the Levels... button or the button below the game, or drop the folder or the pack on the page. The browser keeps it for your next visit, in the list below the game, with a high-score table of its own.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Levely&lt;/h3&gt;&lt;p&gt;Priečinok s vlastnými levelmi alebo balík (súbor .kryolana) zahráš tlačidlom Levely... alebo tlačidlom pod hrou, alebo tak, že priečinok či balík pustíš na stránku. Prehliadač si ho zapamätá do ďalšej návštevy, v zozname pod hrou, aj s vlastnou tabuľkou najlepších skóre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>or drop a folder of levels or a pack on the page.</source>
        <translation>alebo pusti priečinok s levelmi či balík na stránku.</translation>
    </message>
    <message>
        <source>Drop a folder of levels or a pack (a .kryolana file) on the page to play it.</source>
        <translation>Ak chceš hrať priečinok s levelmi alebo balík (súbor .kryolana), pusti ho na stránku.</translation>
    </message>
    <message>
        <source>The pack %1 is too big for a pack of levels.</source>
        <translation>Balík %1 je na balík levelov príliš veľký.</translation>
    </message>
</context>
</TS>
