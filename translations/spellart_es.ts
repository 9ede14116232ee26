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
    <name>EndOfRoundRecords</name>
    <message>
        <source>Congrats!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You&apos;ve scored in the Top Ten with a score of : %1  Enter your name to join the ranks of the best Dirududoziv.</source>
        <translation>Has entrado en los diez mejores con una puntuación de : %1  Escribe tu nombre para unirte a las filas de los mejores Dirududoziv.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre, por favor</translation>
    </message>
    <message>
        <source>Good Job %1, for you also hold the </source>
        <translation>Buen trabajo, %1, porque también tienes el </translation>
    </message>
    <message>
        <source>longest word record for : %1</source>
        <translation>récord de la palabra más larga con : %1</translation>
    </message>
    <message>
        <source>Good Going!</source>
        <translation>¡Así se hace!</translation>
    </message>
    <message>
        <source>You&apos;ve set a new longest word record with : %1</source>
        <translation>Has batido el récord de la palabra más larga con : %1</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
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
    <message>
        <source>&amp;Stop Demo</source>
        <translation>&amp;Detener la demostración</translation>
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
    <name>SettingsFile</name>
    <message>
        <source>The symbolic link %1 belongs to another user and is not followed</source>
        <translation>El enlace simbólico %1 pertenece a otro usuario y no se sigue</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Other copies of the game kept changing the file</source>
        <translation>Otras copias del juego no dejaban de cambiar el archivo</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Demo</source>
        <translation>Demostración</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n minute</source>
        <translation>
            <numerusform>Partida nueva, %n minuto</numerusform>
            <numerusform>Partida nueva, %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n minutes</source>
        <translation>
            <numerusform>Partida nueva, %n minuto</numerusform>
            <numerusform>Partida nueva, %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Word: %2</source>
        <translation>%1. Palabra: %2</translation>
    </message>
    <message>
        <source>Not next to %1</source>
        <translation>No está junto a la %1</translation>
    </message>
    <message>
        <source>Already used</source>
        <translation>Ya usada</translation>
    </message>
    <message>
        <source>Too short</source>
        <translation>Demasiado corta</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Ya está en la lista</translation>
    </message>
    <message>
        <source>No round running</source>
        <translation>No hay ninguna ronda en curso</translation>
    </message>
    <message>
        <source>%1 entered, score %2</source>
        <translation>%1 anotada, puntuación %2</translation>
    </message>
    <message>
        <source>%1 removed, score %2</source>
        <translation>%1 quitada, puntuación %2</translation>
    </message>
    <message>
        <source>Time is up, score %1</source>
        <translation>Se acabó el tiempo, puntuación %1</translation>
    </message>
    <message>
        <source>Round stopped</source>
        <translation>Ronda detenida</translation>
    </message>
    <message>
        <source>Word empty</source>
        <translation>Palabra vacía</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>No %1 on the board</source>
        <translation>No hay ninguna %1 en el tablero</translation>
    </message>
    <message>
        <source>No %1 next to %2</source>
        <translation>No hay ninguna %1 junto a la %2</translation>
    </message>
    <message>
        <source>No second %1</source>
        <translation>No hay una segunda %1</translation>
    </message>
    <message>
        <source>No third %1</source>
        <translation>No hay una tercera %1</translation>
    </message>
    <message>
        <source>No fourth %1</source>
        <translation>No hay una cuarta %1</translation>
    </message>
    <message>
        <source>No fifth %1</source>
        <translation>No hay una quinta %1</translation>
    </message>
    <message>
        <source>No more %1</source>
        <translation>No hay más %1</translation>
    </message>
    <message>
        <source>Type letters to spell a word, Backspace to take one back, Enter to enter it, arrows and space to pick cells, Delete to strike a listed word, F2 for a new game.</source>
        <translation>Escribe letras para formar una palabra, Retroceso para quitar una, Intro para anotarla, las flechas y Espacio para elegir casillas, Supr para tachar una palabra de la lista, F2 para una partida nueva.</translation>
    </message>
    <message>
        <source>Current word</source>
        <translation>Palabra actual</translation>
    </message>
    <message>
        <source>Formed words</source>
        <translation>Palabras formadas</translation>
    </message>
    <message>
        <source>Double-click a word, or press Delete on it, to remove it</source>
        <translation>Haz doble clic en una palabra, o pulsa Supr sobre ella, para quitarla</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Word: %1. Score %2. %3</source>
        <translation>Palabra: %1. Puntuación %2. %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>May follow</source>
        <translation>Puede seguir</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usada</translation>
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
