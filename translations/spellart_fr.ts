<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>V1.1 : 10 Feb 1997</source>
        <translation>V1.1 : 10 févr. 1997</translation>
    </message>
    <message>
        <source>An ESK Production</source>
        <translation>Une production ESK</translation>
    </message>
    <message>
        <source>By : The Spellart Team</source>
        <translation>Par : L’équipe Spellart</translation>
    </message>
    <message>
        <source>Email: spellart@example.org</source>
        <translation>Courriel : spellart@example.org</translation>
    </message>
    <message>
        <source>About the Author</source>
        <translation>À propos de l’auteur</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Physical Memory Available :</source>
        <translation>Mémoire physique disponible :</translation>
    </message>
    <message>
        <source>System Resources :</source>
        <translation>Ressources système :</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>E&amp;xit Without Saving</source>
        <translation>&amp;Quitter sans enregistrer</translation>
    </message>
</context>
<context>
    <name>EndOfRoundRecords</name>
    <message>
        <source>Congrats!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>You&apos;ve scored in the Top Ten with a score of : %1  Enter your name to join the ranks of the best Dirududoziv.</source>
        <translation>Vous entrez dans le Top 10 avec un score de : %1  Entrez votre nom pour rejoindre les rangs des meilleurs Dirududoziv.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez entrer votre nom</translation>
    </message>
    <message>
        <source>Good Job %1, for you also hold the </source>
        <translation>Bravo %1, car vous détenez aussi le </translation>
    </message>
    <message>
        <source>longest word record for : %1</source>
        <translation>record du mot le plus long avec : %1</translation>
    </message>
    <message>
        <source>Good Going!</source>
        <translation>Bien joué !</translation>
    </message>
    <message>
        <source>You&apos;ve set a new longest word record with : %1</source>
        <translation>Vous avez établi un nouveau record du mot le plus long avec : %1</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Entrez votre nom</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&amp;Stop Round</source>
        <translation>&amp;Arrêter la manche</translation>
    </message>
    <message>
        <source>The records could not be saved to %1:</source>
        <translation>Les records n’ont pas pu être enregistrés dans %1 :</translation>
    </message>
    <message>
        <source>Delete word : %1?</source>
        <translation>Supprimer le mot : %1 ?</translation>
    </message>
    <message>
        <source>Delete Word?</source>
        <translation>Supprimer le mot ?</translation>
    </message>
    <message>
        <source>Welcome to Spellart. Click to start a new Game. </source>
        <translation>Bienvenue dans Spellart. Cliquez pour commencer une nouvelle partie. </translation>
    </message>
    <message>
        <source>If you don&apos;t know what to do, use the on-line help.</source>
        <translation>Si vous ne savez pas quoi faire, consultez l’aide en ligne.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>&amp;Stop Demo</source>
        <translation>&amp;Arrêter la démo</translation>
    </message>
</context>
<context>
    <name>GameOptionsWindow</name>
    <message>
        <source>Game Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Letter Selection</source>
        <translation>Choix des lettres</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>Close Link</source>
        <translation>Voisines</translation>
    </message>
    <message>
        <source>Far Link</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Mutli</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>HighScoresForm</name>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>The Spellart Team</source>
        <translation>L’équipe Spellart</translation>
    </message>
    <message>
        <source>An ESK Production</source>
        <translation>Une production ESK</translation>
    </message>
    <message>
        <source>By : %1</source>
        <translation>Par : %1</translation>
    </message>
    <message>
        <source>&lt;Empty&gt;</source>
        <translation>&lt;Vide&gt;</translation>
    </message>
    <message>
        <source> By : No-one</source>
        <translation> Par : Personne</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Longest Word    :</source>
        <translation>Mot le    plus long :</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Rang %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message numerus="yes">
        <source>%n point</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>No longest word yet</source>
        <translation>Pas encore de mot le plus long</translation>
    </message>
    <message>
        <source>Longest word %1</source>
        <translation>Mot le plus long : %1</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, par %2</translation>
    </message>
</context>
<context>
    <name>HowToWindow</name>
    <message>
        <source>Spellart How To</source>
        <translation>Spellart – Règles du jeu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About Spellart...</source>
        <translation>À &amp;propos de Spellart...</translation>
    </message>
    <message>
        <source>Enter Word</source>
        <translation>Valider le mot</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>SCORE :</source>
        <translation>SCORE :</translation>
    </message>
</context>
<context>
    <name>MoreInfoTextBox</name>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
</context>
<context>
    <name>MoreInfoWindow</name>
    <message>
        <source>More Info</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The symbolic link %1 belongs to another user and is not followed</source>
        <translation>Le lien symbolique %1 appartient à un autre utilisateur et n’est pas suivi</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Other copies of the game kept changing the file</source>
        <translation>D’autres exemplaires du jeu n’ont cessé de modifier le fichier</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n minute</source>
        <translation>
            <numerusform>Nouvelle partie, %n minute</numerusform>
            <numerusform>Nouvelle partie, %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n minutes</source>
        <translation>
            <numerusform>Nouvelle partie, %n minute</numerusform>
            <numerusform>Nouvelle partie, %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Word: %2</source>
        <translation>%1. Mot : %2</translation>
    </message>
    <message>
        <source>Not next to %1</source>
        <translation>Pas à côté du %1</translation>
    </message>
    <message>
        <source>Already used</source>
        <translation>Déjà utilisée</translation>
    </message>
    <message>
        <source>Too short</source>
        <translation>Trop court</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Déjà dans la liste</translation>
    </message>
    <message>
        <source>No round running</source>
        <translation>Aucune manche en cours</translation>
    </message>
    <message>
        <source>%1 entered, score %2</source>
        <translation>%1 validé, score %2</translation>
    </message>
    <message>
        <source>%1 removed, score %2</source>
        <translation>%1 supprimé, score %2</translation>
    </message>
    <message>
        <source>Time is up, score %1</source>
        <translation>Temps écoulé, score %1</translation>
    </message>
    <message>
        <source>Round stopped</source>
        <translation>Manche arrêtée</translation>
    </message>
    <message>
        <source>Word empty</source>
        <translation>Mot vide</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Il reste %1</translation>
    </message>
    <message>
        <source>No %1 on the board</source>
        <translation>Pas de %1 sur le plateau</translation>
    </message>
    <message>
        <source>No %1 next to %2</source>
        <translation>Pas de %1 à côté du %2</translation>
    </message>
    <message>
        <source>No second %1</source>
        <translation>Pas de deuxième %1</translation>
    </message>
    <message>
        <source>No third %1</source>
        <translation>Pas de troisième %1</translation>
    </message>
    <message>
        <source>No fourth %1</source>
        <translation>Pas de quatrième %1</translation>
    </message>
    <message>
        <source>No fifth %1</source>
        <translation>Pas de cinquième %1</translation>
    </message>
    <message>
        <source>No more %1</source>
        <translation>Plus aucun %1</translation>
    </message>
    <message>
        <source>Type letters to spell a word, Backspace to take one back, Enter to enter it, arrows and space to pick cells, Delete to strike a listed word, F2 for a new game.</source>
        <translation>Tapez des lettres pour écrire un mot, Retour arrière pour en retirer une, Entrée pour le valider, les flèches et Espace pour choisir des cases, Suppr pour rayer un mot de la liste, F2 pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>Current word</source>
        <translation>Mot en cours</translation>
    </message>
    <message>
        <source>Formed words</source>
        <translation>Mots formés</translation>
    </message>
    <message>
        <source>Double-click a word, or press Delete on it, to remove it</source>
        <translation>Double-cliquez sur un mot, ou appuyez sur Suppr dessus, pour le retirer</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Word: %1. Score %2. %3</source>
        <translation>Mot : %1. Score %2. %3</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>May follow</source>
        <translation>Peut suivre</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisée</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>An ESK Production</source>
        <translation>Une production ESK</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
</context>
</TS>
