<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>V1.1 : 10 Feb 1997</source>
        <translation>V1.1 : 10. Feb. 1997</translation>
    </message>
    <message>
        <source>An ESK Production</source>
        <translation>Eine ESK-Produktion</translation>
    </message>
    <message>
        <source>By : The Spellart Team</source>
        <translation>Von : Das Spellart-Team</translation>
    </message>
    <message>
        <source>Email: spellart@example.org</source>
        <translation>E-Mail: spellart@example.org</translation>
    </message>
    <message>
        <source>About the Author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Physical Memory Available :</source>
        <translation>Verfügbarer Arbeitsspeicher :</translation>
    </message>
    <message>
        <source>System Resources :</source>
        <translation>Systemressourcen :</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>E&amp;xit Without Saving</source>
        <translation>Ohne Speichern &amp;beenden</translation>
    </message>
</context>
<context>
    <name>EndOfRoundRecords</name>
    <message>
        <source>Congrats!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You&apos;ve scored in the Top Ten with a score of : %1  Enter your name to join the ranks of the best Dirududoziv.</source>
        <translation>Sie haben es in die Top Ten geschafft, mit einer Punktzahl von : %1  Geben Sie Ihren Namen ein und reihen Sie sich unter die besten Dirududoziv ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Good Job %1, for you also hold the </source>
        <translation>Gut gemacht, %1, denn Sie halten auch den </translation>
    </message>
    <message>
        <source>longest word record for : %1</source>
        <translation>Rekord für das längste Wort mit : %1</translation>
    </message>
    <message>
        <source>Good Going!</source>
        <translation>Weiter so!</translation>
    </message>
    <message>
        <source>You&apos;ve set a new longest word record with : %1</source>
        <translation>Sie haben einen neuen Rekord für das längste Wort aufgestellt mit : %1</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Geben Sie Ihren Namen ein</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&amp;Stop Round</source>
        <translation>Runde &amp;abbrechen</translation>
    </message>
    <message>
        <source>The records could not be saved to %1:</source>
        <translation>Die Rekorde konnten nicht in %1 gespeichert werden:</translation>
    </message>
    <message>
        <source>Delete word : %1?</source>
        <translation>Wort löschen : %1?</translation>
    </message>
    <message>
        <source>Delete Word?</source>
        <translation>Wort löschen?</translation>
    </message>
    <message>
        <source>Welcome to Spellart. Click to start a new Game. </source>
        <translation>Willkommen bei Spellart. Klicken Sie, um ein neues Spiel zu beginnen. </translation>
    </message>
    <message>
        <source>If you don&apos;t know what to do, use the on-line help.</source>
        <translation>Wenn Sie nicht weiterwissen, hilft Ihnen die Online-Hilfe.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>&amp;Stop Demo</source>
        <translation>Vorführung &amp;abbrechen</translation>
    </message>
</context>
<context>
    <name>GameOptionsWindow</name>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Letter Selection</source>
        <translation>Buchstabenwahl</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 Minuten</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>Close Link</source>
        <translation>Nachbarn</translation>
    </message>
    <message>
        <source>Far Link</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Mutli</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Neues Spiel starten</translation>
    </message>
</context>
<context>
    <name>HighScoresForm</name>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>The Spellart Team</source>
        <translation>Das Spellart-Team</translation>
    </message>
    <message>
        <source>An ESK Production</source>
        <translation>Eine ESK-Produktion</translation>
    </message>
    <message>
        <source>By : %1</source>
        <translation>Von : %1</translation>
    </message>
    <message>
        <source>&lt;Empty&gt;</source>
        <translation>&lt;Leer&gt;</translation>
    </message>
    <message>
        <source> By : No-one</source>
        <translation> Von : Niemand</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Longest Word    :</source>
        <translation>Längstes Wort    :</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>No longest word yet</source>
        <translation>Noch kein längstes Wort</translation>
    </message>
    <message>
        <source>Longest word %1</source>
        <translation>Längstes Wort %1</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, von %2</translation>
    </message>
</context>
<context>
    <name>HowToWindow</name>
    <message>
        <source>Spellart How To</source>
        <translation>Spellart – Spielanleitung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Spellart...</source>
        <translation>Ü&amp;ber Spellart...</translation>
    </message>
    <message>
        <source>Enter Word</source>
        <translation>Wort eintragen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>SCORE :</source>
        <translation>PUNKTE :</translation>
    </message>
</context>
<context>
    <name>MoreInfoTextBox</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>MoreInfoWindow</name>
    <message>
        <source>More Info</source>
        <translation>Mehr Infos</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The symbolic link %1 belongs to another user and is not followed</source>
        <translation>Die symbolische Verknüpfung %1 gehört einem anderen Benutzer und wird nicht verfolgt</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Other copies of the game kept changing the file</source>
        <translation>Andere Kopien des Spiels haben die Datei immer wieder geändert</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Demo</source>
        <translation>Vorführung</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n minute</source>
        <translation>
            <numerusform>Neues Spiel, %n Minute</numerusform>
            <numerusform>Neues Spiel, %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n minutes</source>
        <translation>
            <numerusform>Neues Spiel, %n Minute</numerusform>
            <numerusform>Neues Spiel, %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Word: %2</source>
        <translation>%1. Wort: %2</translation>
    </message>
    <message>
        <source>Not next to %1</source>
        <translation>Nicht neben %1</translation>
    </message>
    <message>
        <source>Already used</source>
        <translation>Schon verwendet</translation>
    </message>
    <message>
        <source>Too short</source>
        <translation>Zu kurz</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Schon in der Liste</translation>
    </message>
    <message>
        <source>No round running</source>
        <translation>Keine Runde läuft</translation>
    </message>
    <message>
        <source>%1 entered, score %2</source>
        <translation>%1 eingetragen, Punkte %2</translation>
    </message>
    <message>
        <source>%1 removed, score %2</source>
        <translation>%1 entfernt, Punkte %2</translation>
    </message>
    <message>
        <source>Time is up, score %1</source>
        <translation>Die Zeit ist um, Punkte %1</translation>
    </message>
    <message>
        <source>Round stopped</source>
        <translation>Runde abgebrochen</translation>
    </message>
    <message>
        <source>Word empty</source>
        <translation>Wort leer</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>No %1 on the board</source>
        <translation>Kein %1 auf dem Spielfeld</translation>
    </message>
    <message>
        <source>No %1 next to %2</source>
        <translation>Kein %1 neben %2</translation>
    </message>
    <message>
        <source>No second %1</source>
        <translation>Kein zweites %1</translation>
    </message>
    <message>
        <source>No third %1</source>
        <translation>Kein drittes %1</translation>
    </message>
    <message>
        <source>No fourth %1</source>
        <translation>Kein viertes %1</translation>
    </message>
    <message>
        <source>No fifth %1</source>
        <translation>Kein fünftes %1</translation>
    </message>
    <message>
        <source>No more %1</source>
        <translation>Kein weiteres %1</translation>
    </message>
    <message>
        <source>Type letters to spell a word, Backspace to take one back, Enter to enter it, arrows and space to pick cells, Delete to strike a listed word, F2 for a new game.</source>
        <translation>Buchstaben tippen, um ein Wort zu bilden, Rücktaste, um einen zurückzunehmen, Eingabe, um es einzutragen, Pfeile und Leertaste, um Felder zu wählen, Entf, um ein Wort der Liste zu streichen, F2 für ein neues Spiel.</translation>
    </message>
    <message>
        <source>Current word</source>
        <translation>Aktuelles Wort</translation>
    </message>
    <message>
        <source>Formed words</source>
        <translation>Gebildete Wörter</translation>
    </message>
    <message>
        <source>Double-click a word, or press Delete on it, to remove it</source>
        <translation>Doppelklicken Sie auf ein Wort oder drücken Sie darauf Entf, um es zu entfernen</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Word: %1. Score %2. %3</source>
        <translation>Wort: %1. Punkte %2. %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>May follow</source>
        <translation>Darf folgen</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>An ESK Production</source>
        <translation>Eine ESK-Produktion</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
</TS>
