<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>V1.1 : 10 Feb 1997</source>
        <translation>V1.1 : 10 feb. 1997</translation>
    </message>
    <message>
        <source>An ESK Production</source>
        <translation>Una producción de ESK</translation>
    </message>
    <message>
        <source>By : The Spellart Team</source>
        <translation>Por : El equipo de Spellart</translation>
    </message>
    <message>
        <source>Email: spellart@example.org</source>
        <translation>Correo: spellart@example.org</translation>
    </message>
    <message>
        <source>About the Author</source>
        <translation>Acerca del autor</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Physical Memory Available :</source>
        <translation>Memoria física disponible :</translation>
    </message>
    <message>
        <source>System Resources :</source>
        <translation>Recursos del sistema :</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>E&amp;xit Without Saving</source>
        <translation>&amp;Salir sin guardar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&amp;Stop Round</source>
        <translation>&amp;Detener la ronda</translation>
    </message>
    <message>
        <source>The records could not be saved to %1:</source>
        <translation>No se pudieron guardar los récords en %1:</translation>
    </message>
    <message>
        <source>Delete word : %1?</source>
        <translation>¿Borrar la palabra : %1?</translation>
    </message>
    <message>
        <source>Delete Word?</source>
        <translation>¿Borrar la palabra?</translation>
    </message>
    <message>
        <source>Welcome to Spellart. Click to start a new Game. </source>
        <translation>Te damos la bienvenida a Spellart. Haz clic para empezar una partida nueva. </translation>
    </message>
    <message>
        <source>If you don&apos;t know what to do, use the on-line help.</source>
        <translation>Si no sabes qué hacer, consulta la ayuda en línea.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Te damos la bienvenida!</translation>
    </message>
</context>
<context>
    <name>GameOptionsWindow</name>
    <message>
        <source>Game Options</source>
        <translation>Opciones de juego</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Letter Selection</source>
        <translation>Uso de letras</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 minutos</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>Close Link</source>
        <translation>Contiguas</translation>
    </message>
    <message>
        <source>Far Link</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Mutli</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Empezar partida</translation>
    </message>
</context>
<context>
    <name>HighScoresForm</name>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>The Spellart Team</source>
        <translation>El equipo de Spellart</translation>
    </message>
    <message>
        <source>An ESK Production</source>
        <translation>Una producción de ESK</translation>
    </message>
    <message>
        <source>By : %1</source>
        <translation>Por : %1</translation>
    </message>
    <message>
        <source>&lt;Empty&gt;</source>
        <translation>&lt;Vacío&gt;</translation>
    </message>
    <message>
        <source> By : No-one</source>
        <translation> Por : Nadie</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Longest Word    :</source>
        <translation>Palabra más larga :</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacío</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>No longest word yet</source>
        <translation>Aún no hay palabra más larga</translation>
    </message>
    <message>
        <source>Longest word %1</source>
        <translation>Palabra más larga: %1</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
</context>
<context>
    <name>HowToWindow</name>
    <message>
        <source>Spellart How To</source>
        <translation>Spellart: cómo jugar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About Spellart...</source>
        <translation>&amp;Acerca de Spellart...</translation>
    </message>
    <message>
        <source>Enter Word</source>
        <translation>Anotar palabra</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>SCORE :</source>
        <translation>PUNTOS :</translation>
    </message>
</context>
<context>
    <name>MoreInfoTextBox</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>MoreInfoWindow</name>
    <message>
        <source>More Info</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>An ESK Production</source>
        <translation>Una producción de ESK</translation>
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
