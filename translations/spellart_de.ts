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
        <translation>Freier Arbeitsspeicher :</translation>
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
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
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
