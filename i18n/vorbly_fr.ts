<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Developed by
Tobias Wrenfield

Sr. Beta Tester
Marta Kowalczyk</source>
        <translation>Créé par
Tobias Wrenfield

Testeuse bêta
Marta Kowalczyk</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Écrit un e-mail à l’auteur dans ton logiciel de messagerie</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in your web browser</source>
        <translation>Ouvre le site du créateur dans ton navigateur</translation>
    </message>
</context>
<context>
    <name>AccuracyChart</name>
    <message>
        <source>First-try accuracy by day</source>
        <translation>Réussi du premier coup, par jour</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>From %1 to %2: %3</source>
        <translation>Du %1 au %2 : %3</translation>
    </message>
</context>
<context>
    <name>AnswerSender</name>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Il manque à cet ordinateur le pilote PostgreSQL de Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The school&apos;s server did not take the answers:

%1</source>
        <translation>Le serveur de l&apos;école n&apos;a pas accepté les réponses :

%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached.  Your answers are kept on this computer and sent later.</source>
        <translation>Le serveur de l&apos;école est injoignable.  Tes réponses sont gardées sur cet ordinateur et envoyées plus tard.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Your progress record could not be read.  It was kept as %1, and a new record was started.</source>
        <translation>Ton carnet de progrès n’a pas pu être lu.  Il a été gardé sous le nom %1, et un nouveau carnet a été commencé.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record.  It is kept in %1 and will be added at the next start.</source>
        <translation>1 réponse n’a pas pu être ajoutée à ton carnet de progrès.  Elle est gardée dans %1 et sera ajoutée au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record.  They are kept in %2 and will be added at the next start.</source>
        <translation>%1 réponses n’ont pas pu être ajoutées à ton carnet de progrès.  Elles sont gardées dans %2 et seront ajoutées au prochain démarrage.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record, nor kept aside (%1).</source>
        <translation>1 réponse n’a pu ni être ajoutée à ton carnet de progrès, ni être mise de côté (%1).</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record, nor kept aside (%2).</source>
        <translation>%1 réponses n’ont pu ni être ajoutées à ton carnet de progrès, ni être mises de côté (%2).</translation>
    </message>
</context>
<context>
    <name>AttemptView</name>
    <message>
        <source>The word shown, with your last attempt under it</source>
        <translation>Le mot montré, avec ton dernier essai en dessous</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>The school&apos;s database cannot be read: %1</source>
        <translation>La base de données de l’école ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’exportation a été interrompue.</translation>
    </message>
    <message>
        <source>A list handed out may hold at most %1 words.</source>
        <translation>Une liste distribuée peut contenir au plus %1 mots.</translation>
    </message>
    <message>
        <source>The list has no words to hand out.</source>
        <translation>La liste n’a aucun mot à distribuer.</translation>
    </message>
    <message>
        <source>The list has no name.</source>
        <translation>La liste n’a pas de nom.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Learners:</source>
        <translation>Élèves :</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Words this week</source>
        <translation>Mots cette semaine</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Juste du premier coup</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Words most often missed, last %1 days:</source>
        <translation>Mots les plus souvent manqués, %1 derniers jours :</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Tapé</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Mots les plus souvent manqués</translation>
    </message>
    <message>
        <source>Hand Out a List...</source>
        <translation>Distribuer une liste...</translation>
    </message>
    <message>
        <source>Give one of your word lists to a class</source>
        <translation>Donner une de tes listes de mots à une classe</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Save every answer of this class as a CSV file</source>
        <translation>Enregistrer chaque réponse de cette classe dans un fichier CSV</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Aujourd’hui %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Hier %1</translation>
    </message>
    <message>
        <source>Reading your classes...</source>
        <translation>Lecture de tes classes...</translation>
    </message>
    <message>
        <source>You have no classes.</source>
        <translation>Tu n’as aucune classe.</translation>
    </message>
    <message>
        <source>Reading the class...</source>
        <translation>Lecture de la classe...</translation>
    </message>
    <message>
        <source>The class has no learners.</source>
        <translation>La classe n’a aucun élève.</translation>
    </message>
    <message>
        <source>The class could not be exported to %1.  %2</source>
        <translation>La classe n’a pas pu être exportée vers %1.  %2</translation>
    </message>
    <message>
        <source>You have no word lists to hand out.</source>
        <translation>Tu n’as aucune liste de mots à distribuer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed out to %2.</source>
        <translation>« %1 » a été distribuée à %2.</translation>
    </message>
    <message>
        <source>The list could not be handed out.  %1</source>
        <translation>La liste n’a pas pu être distribuée.  %1</translation>
    </message>
</context>
<context>
    <name>ClassWorker</name>
    <message>
        <source>The program is closing.</source>
        <translation>Le programme se ferme.</translation>
    </message>
    <message>
        <source>The classes cannot be read.  %1</source>
        <translation>Les classes ne peuvent pas être lues.  %1</translation>
    </message>
    <message>
        <source>The class cannot be read.  %1</source>
        <translation>La classe ne peut pas être lue.  %1</translation>
    </message>
</context>
<context>
    <name>Feed</name>
    <message>
        <source>New version available!</source>
        <translation>Nouvelle version disponible !</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>La version %1 est disponible. (Tu utilises la version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Cette mise à niveau est gratuite. Veux-tu télécharger cette mise à jour (avec ton navigateur) ?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Cette mise à niveau est payante. Veux-tu télécharger la version d’essai (avec ton navigateur) ?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>La communication avec le site a échoué. Réessaie plus tard. (Code : %1)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no missed words to practise.  &quot;New Word&quot; asks words from your list.</source>
        <translation>Il n’y a pas de mots ratés à revoir.  « Nouveau mot » pose des mots de ta liste.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.  %2</source>
        <translation>Tes réglages n’ont pas pu être enregistrés dans %1.  %2</translation>
    </message>
    <message>
        <source>There are no words in your Maintenance Dictionary.  Use the Maintenance window to load the default word list, add words or load a word file.</source>
        <translation>Ta liste de mots est vide.  Dans la fenêtre « Gestion des mots », charge la liste par défaut, ajoute des mots ou charge un fichier de mots.</translation>
    </message>
    <message>
        <source>Not enough words at this level of difficulty.  I will reduce difficulty.</source>
        <translation>Pas assez de mots à ce niveau.  Je passe à un niveau plus facile.</translation>
    </message>
    <message>
        <source>There are no words of this level of difficulty in your word list.  Choose another level, or add words in the Maintenance window.</source>
        <translation>Ta liste n’a pas de mots de ce niveau.  Choisis un autre niveau, ou ajoute des mots dans la fenêtre « Gestion des mots ».</translation>
    </message>
    <message>
        <source>That word sounds the same, but it is another word.  Listen to the word in a sentence, and try again.</source>
        <translation>Ce mot se prononce pareil, mais c’est un autre mot.  Écoute le mot dans une phrase, et réessaie.</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out a List</source>
        <translation>Distribuer une liste</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Liste de mots :</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>&amp;Due by:</source>
        <translation>À rendre &amp;pour le :</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date limite</translation>
    </message>
    <message>
        <source>Hand Out</source>
        <translation>Distribuer</translation>
    </message>
</context>
<context>
    <name>HandedLists</name>
    <message>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <source>%1 (from your teacher)</source>
        <translation>%1 (de ton enseignant)</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>The help text could not be printed.</source>
        <translation>L’aide n’a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>How to play Vorbly; you may edit the text before you print it</source>
        <translation>Comment jouer à Vorbly ; tu peux modifier le texte avant de l’imprimer</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English (US)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
</context>
<context>
    <name>LearnersDialog</name>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Play as the selected learner</source>
        <translation>Jouer en tant qu’élève choisi</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Add a learner</source>
        <translation>Ajouter un élève</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Rename the selected learner</source>
        <translation>Renommer l’élève choisi</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete the selected learner and their answers</source>
        <translation>Supprimer l’élève choisi et ses réponses</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Ajouter un élève</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Renommer l’élève</translation>
    </message>
    <message>
        <source>%1 is the only learner and cannot be deleted.  Add another learner first.</source>
        <translation>%1 est le seul élève et ne peut pas être supprimé.  Ajoute d’abord un autre élève.</translation>
    </message>
    <message>
        <source>Delete %1 and everything recorded for them?</source>
        <translation>Supprimer %1 et tout ce qui a été noté pour cet élève ?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mélangé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your spelling</source>
        <translation>Ton orthographe</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nouveau mot</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Level of Difficulty</source>
        <translation>Niveau de difficulté</translation>
    </message>
    <message>
        <source>Words of up to three letters</source>
        <translation>Mots de trois lettres au plus</translation>
    </message>
    <message>
        <source>Words of four to six letters</source>
        <translation>Mots de quatre à six lettres</translation>
    </message>
    <message>
        <source>Words of seven to nine letters</source>
        <translation>Mots de sept à neuf lettres</translation>
    </message>
    <message>
        <source>Words of ten letters or more</source>
        <translation>Mots de dix lettres ou plus</translation>
    </message>
    <message>
        <source>Words of any length</source>
        <translation>Mots de toutes longueurs</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Montrer le mot</translation>
    </message>
    <message>
        <source>Support Quillet</source>
        <translation>Soutenir Quillet</translation>
    </message>
    <message>
        <source>Type the word you heard, then press Enter</source>
        <translation>Tape le mot que tu as entendu, puis appuie sur Entrée</translation>
    </message>
    <message>
        <source>Hear a new word to spell (Ctrl+N)</source>
        <translation>Écouter un nouveau mot à écrire (Ctrl+N)</translation>
    </message>
    <message>
        <source>Check your spelling</source>
        <translation>Vérifier ton orthographe</translation>
    </message>
    <message>
        <source>How long the new words are</source>
        <translation>La longueur des nouveaux mots</translation>
    </message>
    <message>
        <source>Hear the word again (Ctrl+A)</source>
        <translation>Réécouter le mot (Ctrl+A)</translation>
    </message>
    <message>
        <source>Show the word for three seconds (Ctrl+S)</source>
        <translation>Montrer le mot pendant trois secondes (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open Quillet&apos;s order page in your web browser</source>
        <translation>Ouvrir la page de commande de Quillet dans ton navigateur</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>The letters you have right so far</source>
        <translation>Les lettres que tu as déjà justes</translation>
    </message>
    <message>
        <source>Now type it once.</source>
        <translation>Maintenant, écris-le une fois.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimer l&apos;aide</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progrès...</translation>
    </message>
    <message>
        <source>Learners...</source>
        <translation>Élèves...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nouveau mot</translation>
    </message>
    <message>
        <source>Say it Again</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Say It Slowly</source>
        <translation>Dire lentement</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Montrer le mot</translation>
    </message>
    <message>
        <source>Practice Missed Words</source>
        <translation>Revoir les mots ratés</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Ouvrir la liste de mots</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Gestion des mots</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Vorbly Help</source>
        <translation>Aide de Vorbly</translation>
    </message>
    <message>
        <source>Say It In A Sentence</source>
        <translation>Dire dans une phrase</translation>
    </message>
    <message>
        <source>School...</source>
        <translation>École...</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Classe...</translation>
    </message>
</context>
<context>
    <name>Misspelling</name>
    <message>
        <source>a letter was left out: %1</source>
        <translation>une lettre manque : %1</translation>
    </message>
    <message>
        <source>letters were left out: %1</source>
        <translation>des lettres manquent : %1</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 est en trop</translation>
    </message>
    <message>
        <source>%1 were added</source>
        <translation>%1 sont en trop</translation>
    </message>
    <message>
        <source>%1 and %2 were swapped</source>
        <translation>%1 et %2 sont inversés</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 est devenu %2</translation>
    </message>
    <message>
        <source>you wrote %1</source>
        <translation>tu as écrit %1</translation>
    </message>
    <message>
        <source>you wrote %1: %2</source>
        <translation>tu as écrit %1 : %2</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The progress record cannot be read.</source>
        <translation>Le carnet de progrès ne peut pas être lu.</translation>
    </message>
    <message>
        <source>There is no such learner.</source>
        <translation>Cet élève n’existe pas.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’export a été arrêté.</translation>
    </message>
    <message>
        <source>the record is not there</source>
        <translation>le carnet n’est pas là</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>le programme se ferme</translation>
    </message>
    <message>
        <source>The progress record cannot be opened.</source>
        <translation>Le carnet de progrès ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>A file beside your progress record belonged to another database.  It was kept as %1.</source>
        <translation>Un fichier à côté de ton carnet de progrès appartenait à une autre base de données.  Il a été gardé sous le nom %1.</translation>
    </message>
    <message>
        <source>the database cannot be put in WAL mode</source>
        <translation>la base de données ne peut pas passer en mode WAL</translation>
    </message>
    <message>
        <source>the record vanished while it was opened</source>
        <translation>le carnet a disparu pendant son ouverture</translation>
    </message>
    <message>
        <source>the record was made by a newer version of Vorbly</source>
        <translation>le carnet vient d’une version plus récente de Vorbly</translation>
    </message>
    <message>
        <source>no copy of the damaged record can be kept</source>
        <translation>aucune copie du carnet abîmé ne peut être gardée</translation>
    </message>
    <message>
        <source>the recovered record cannot be put in place</source>
        <translation>le carnet récupéré ne peut pas être remis en place</translation>
    </message>
    <message>
        <source>Your progress record was damaged.  It was kept as %1, and the %2 answers that could be read were kept in a new record.</source>
        <translation>Ton carnet de progrès était abîmé.  Il a été gardé sous le nom %1, et les %2 réponses lisibles ont été mises dans un nouveau carnet.</translation>
    </message>
    <message>
        <source>Your progress cannot be recorded now (%1).  The game goes on, and recording starts again when this is mended.</source>
        <translation>Tes progrès ne peuvent pas être notés pour l’instant (%1).  Le jeu continue, et ils seront de nouveau notés quand ce sera réparé.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Tape un nom.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nom peut avoir %1 caractères au plus.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks or other control characters.</source>
        <translation>Un nom ne peut pas contenir de retours à la ligne ni d’autres caractères de contrôle.</translation>
    </message>
    <message>
        <source>There is already a learner called &quot;%1&quot;.</source>
        <translation>Il y a déjà un élève appelé « %1 ».</translation>
    </message>
    <message>
        <source>Your progress record %1 was removed while Vorbly was running.  A new record was started with the answers from now on.</source>
        <translation>Ton carnet de progrès %1 a été supprimé pendant que Vorbly tournait.  Un nouveau carnet a été commencé avec les réponses à partir de maintenant.</translation>
    </message>
    <message>
        <source>no folder can be written</source>
        <translation>aucun dossier n’est accessible en écriture</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Aujourd’hui :</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Cette semaine :</translation>
    </message>
    <message>
        <source>Right at the first try, last %1 days:</source>
        <translation>Réussi du premier coup, %1 derniers jours :</translation>
    </message>
    <message>
        <source>Words most often missed:</source>
        <translation>Mots les plus souvent ratés :</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Mots les plus souvent ratés</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Tapé</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Save every answer of this learner as a CSV file</source>
        <translation>Enregistrer toutes les réponses de cet élève dans un fichier CSV</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Pas encore de mots</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1, %2% right at the first try</source>
        <translation>%1, %2% réussis du premier coup</translation>
    </message>
    <message>
        <source>Your progress could not be exported to %1.  %2</source>
        <translation>Tes progrès n’ont pas pu être exportés dans %1.  %2</translation>
    </message>
    <message>
        <source>Due for practice</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Due for practice:</source>
        <translation>À revoir :</translation>
    </message>
    <message>
        <source>Commonest kinds of error:</source>
        <translation>Erreurs les plus fréquentes :</translation>
    </message>
    <message>
        <source>Commonest kinds of error</source>
        <translation>Erreurs les plus fréquentes</translation>
    </message>
    <message>
        <source>A letter left out</source>
        <translation>Une lettre oubliée</translation>
    </message>
    <message>
        <source>A letter added</source>
        <translation>Une lettre en trop</translation>
    </message>
    <message>
        <source>A wrong letter</source>
        <translation>Une mauvaise lettre</translation>
    </message>
    <message>
        <source>Two letters swapped</source>
        <translation>Deux lettres inversées</translation>
    </message>
    <message>
        <source>A letter doubled</source>
        <translation>Une lettre doublée</translation>
    </message>
    <message>
        <source>A double letter written once</source>
        <translation>Une lettre double écrite une seule fois</translation>
    </message>
    <message>
        <source>%1 today, %2 this week</source>
        <translation>%1 aujourd’hui, %2 cette semaine</translation>
    </message>
    <message>
        <source>%1: %2 (%3, typed &quot;%4&quot;)</source>
        <translation>%1 : %2 (%3, tapé « %4 »)</translation>
    </message>
    <message>
        <source>None recorded yet</source>
        <translation>Aucune encore</translation>
    </message>
    <message>
        <source>Misses that sounded like the word: %1</source>
        <translation>Erreurs au même son : %1</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Go to Website</source>
        <translation>Aller sur le site</translation>
    </message>
</context>
<context>
    <name>SchoolConnection</name>
    <message>
        <source>The service name cannot contain a semicolon.</source>
        <translation>Le nom du service ne peut pas contenir de point-virgule.</translation>
    </message>
    <message>
        <source>The root certificate&apos;s file name cannot contain a semicolon.</source>
        <translation>Le nom du fichier du certificat racine ne peut pas contenir de point-virgule.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the login. Check the user in File &gt; School... and the password in the .pgpass file (mode 0600) or the service file.</source>
        <translation>Le serveur de l’école a refusé la connexion. Vérifie l’utilisateur dans Fichier &gt; École... et le mot de passe dans le fichier .pgpass (mode 0600) ou dans le fichier de service.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not offer TLS, which the root certificate in File &gt; School... asks for. Ask the administrator.</source>
        <translation>Le serveur de l’école ne propose pas TLS, que demande le certificat racine dans Fichier &gt; École... Demande à l’administrateur.</translation>
    </message>
    <message>
        <source>The school&apos;s server could not be trusted: its certificate does not match the root certificate or the server&apos;s name.

%1</source>
        <translation>Le serveur de l’école n’est pas digne de confiance : son certificat ne correspond pas au certificat racine ou au nom du serveur.

%1</translation>
    </message>
    <message>
        <source>Could not connect to the school&apos;s server:

%1</source>
        <translation>Impossible de se connecter au serveur de l’école :

%1</translation>
    </message>
</context>
<context>
    <name>SchoolDialog</name>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Leave school</source>
        <translation>Quitter l&apos;école</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>School</source>
        <translation>École</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Nom du service :</translation>
    </message>
    <message>
        <source>Root certificate file:</source>
        <translation>Fichier du certificat racine :</translation>
    </message>
    <message>
        <source>Vorbly never keeps a password. The server&apos;s password is read from the file .pgpass in your home folder (mode 0600) or from your service file.</source>
        <translation>Vorbly ne garde jamais de mot de passe. Le mot de passe du serveur est lu dans le fichier .pgpass de ton dossier personnel (mode 0600) ou dans ton fichier de services.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Résultat du test</translation>
    </message>
    <message>
        <source>The school&apos;s server took the login.</source>
        <translation>Le serveur de l&apos;école a accepté la connexion.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Il manque à cet ordinateur le pilote PostgreSQL de Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Trying the school&apos;s server...</source>
        <translation>Essai du serveur de l&apos;école...</translation>
    </message>
    <message>
        <source>Give the user the school gave you, or a service name.</source>
        <translation>Indique l&apos;utilisateur que l&apos;école t&apos;a donné, ou un nom de service.</translation>
    </message>
    <message>
        <source>The school&apos;s settings could not be saved: %1</source>
        <translation>Les réglages de l&apos;école n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>SchoolSchema</name>
    <message>
        <source>The school&apos;s database needs an update. Ask the administrator to run tools/school-server.sh upgrade.</source>
        <translation>La base de données de l’école doit être mise à jour. Demande à l’administrateur de lancer tools/school-server.sh upgrade.</translation>
    </message>
    <message>
        <source>The school&apos;s database is newer than this Vorbly. Ask for a newer Vorbly.</source>
        <translation>La base de données de l’école est plus récente que ce Vorbly. Demande un Vorbly plus récent.</translation>
    </message>
    <message>
        <source>This database is not a Vorbly school&apos;s database. Check the database in File &gt; School...</source>
        <translation>Cette base de données n’est pas celle d’une école Vorbly. Vérifie la base de données dans Fichier &gt; École...</translation>
    </message>
    <message>
        <source>This login is neither a learner nor a teacher of the school. Ask the administrator.</source>
        <translation>Cette connexion n’est ni celle d’un élève ni celle d’un enseignant de l’école. Demande à l’administrateur.</translation>
    </message>
    <message>
        <source>Could not read the school&apos;s database: %1</source>
        <translation>Impossible de lire la base de données de l’école : %1</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 ne peut pas être supprimé.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is available</source>
        <translation>Demande au site du créateur s’il existe une version plus récente</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech voice could be started, so the words cannot be spoken.</source>
        <translation>Aucune voix n’a pu démarrer, les mots ne peuvent donc pas être prononcés.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; could not be started, so the words cannot be spoken.</source>
        <translation>Le moteur de voix « %1 » n’a pas pu démarrer, les mots ne peuvent donc pas être prononcés.</translation>
    </message>
    <message>
        <source>  To get a voice, install the packages libflite1 and espeak-ng-data, or speech-dispatcher and speech-dispatcher-espeak-ng, then start Vorbly again.</source>
        <translation>  Pour avoir une voix, installe les paquets libflite1 et espeak-ng-data, ou speech-dispatcher et speech-dispatcher-espeak-ng, puis relance Vorbly.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; stopped working, so another voice says the words from now on.</source>
        <translation>Le moteur de voix « %1 » ne marche plus, une autre voix dit donc les mots à partir de maintenant.</translation>
    </message>
</context>
<context>
    <name>SpeechSettingsDialog</name>
    <message>
        <source>The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here applies when it is not set.</source>
        <translation>La variable d’environnement VORBLY_SPEECH_ENGINE choisit le moteur ; le choix fait ici s’applique quand elle n’est pas définie.</translation>
    </message>
    <message>
        <source>The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here applies when it is not set.</source>
        <translation>La variable d’environnement VORBLY_SPEECH_VOICE choisit la voix ; le choix fait ici s’applique quand elle n’est pas définie.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Looking for the voices on this computer...</source>
        <translation>Recherche des voix de cet ordinateur...</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Try the engine</source>
        <translation>Écouter le moteur</translation>
    </message>
    <message>
        <source>Try the voice</source>
        <translation>Écouter la voix</translation>
    </message>
    <message>
        <source>Speaking rate</source>
        <translation>Vitesse de la voix</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Moteur :</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voix :</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Vitesse de la voix :</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Your speech settings could not be saved to %1.  %2</source>
        <translation>Tes réglages de voix n’ont pas pu être enregistrés dans %1.  %2</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Langue du programme :</translation>
    </message>
    <message>
        <source>Your choice of language could not be saved to %1.  %2</source>
        <translation>Ton choix de langue n&apos;a pas pu être enregistré dans %1.  %2</translation>
    </message>
    <message>
        <source>The new language shows the next time Vorbly starts.</source>
        <translation>La nouvelle langue s&apos;affichera au prochain démarrage de Vorbly.</translation>
    </message>
    <message>
        <source>Type the word once after it is shown</source>
        <translation>Écrire le mot une fois après l’avoir vu</translation>
    </message>
    <message>
        <source>Show letters already right</source>
        <translation>Montrer les lettres déjà justes</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a link to another file, which Vorbly does not follow.</source>
        <translation>C’est un lien vers un autre fichier, que Vorbly ne suit pas.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Le fichier ne peut pas être ouvert (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop gros.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Le fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Ce n’est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Arrête la recherche de mises à jour</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Tu utilises la version actuelle. Aucune mise à jour n’est disponible.</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>The file is larger than %1 MB, more than a word list can hold.</source>
        <translation>Le fichier dépasse %1 Mo, plus qu’une liste de mots ne peut contenir.</translation>
    </message>
</context>
<context>
    <name>WordListWindow</name>
    <message>
        <source>Word Maintenance</source>
        <translation>Gestion des mots</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>New Word List</source>
        <translation>Nouvelle liste de mots</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Nombre de mots :</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Supprimer le mot choisi</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Nouveau mot</translation>
    </message>
    <message>
        <source>Use Default Word Set</source>
        <translation>Utiliser les mots par défaut</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Liste de mots utilisée</translation>
    </message>
    <message>
        <source>Language of the word list</source>
        <translation>Langue de la liste de mots</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nouvelle liste...</translation>
    </message>
    <message>
        <source>Rename List...</source>
        <translation>Renommer la liste...</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>Import List...</source>
        <translation>Importer une liste...</translation>
    </message>
    <message>
        <source>Word list:</source>
        <translation>Liste de mots :</translation>
    </message>
    <message>
        <source>Rename Word List</source>
        <translation>Renommer la liste de mots</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; and its words will be deleted.</source>
        <translation>La liste de mots « %1 » et ses mots seront supprimés.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Choisir un fichier texte</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Dernière chance – je vais vider la liste !</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Your word list could not be read from %1.  %2  The default word set is used for now, and the file is kept as it is until you change the word list.</source>
        <translation>Ta liste de mots n’a pas pu être lue dans %1.  %2  Les mots par défaut sont utilisés pour l’instant, et le fichier reste tel quel jusqu’à ce que tu modifies la liste.</translation>
    </message>
    <message>
        <source>the words after its first empty line were not read</source>
        <translation>les mots après la première ligne vide n’ont pas été lus</translation>
    </message>
    <message>
        <source>%1 longer than %2 letters left out</source>
        <translation>%1 de plus de %2 lettres laissés de côté</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>un mot</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 were read as Latin-1</source>
        <translation>les lignes qui ne sont pas en UTF-8 ont été lues en Latin-1</translation>
    </message>
    <message>
        <source>it was read as UTF-16</source>
        <translation>elle a été lue en UTF-16</translation>
    </message>
    <message>
        <source>Your word list %1 was read with changes: %2.  The file is kept as it is until you change the word list.</source>
        <translation>Ta liste de mots %1 a été lue avec des changements : %2.  Le fichier reste tel quel jusqu’à ce que tu modifies la liste.</translation>
    </message>
    <message>
        <source>The index of your word lists could not be read from %1.  Every word list found in the folder is shown, under a name of its own, and the index is kept as it is until you change the word lists.</source>
        <translation>L’index de tes listes de mots n’a pas pu être lu dans %1.  Chaque liste trouvée dans le dossier est affichée sous un nom à elle, et l’index reste tel quel jusqu’à ce que tu modifies les listes.</translation>
    </message>
    <message>
        <source>Your word lists could not be saved to %1.  %2</source>
        <translation>Tes listes de mots n’ont pas pu être enregistrées dans %1.  %2</translation>
    </message>
    <message>
        <source>The file %1 is kept as %2.</source>
        <translation>Le fichier %1 est gardé sous le nom %2.</translation>
    </message>
    <message>
        <source>Your word list could not be saved to %1.  %2</source>
        <translation>Ta liste de mots n’a pas pu être enregistrée dans %1.  %2</translation>
    </message>
    <message>
        <source>Words must have at least three letters.</source>
        <translation>Les mots doivent avoir au moins trois lettres.</translation>
    </message>
    <message>
        <source>Words can have at most %1 letters.</source>
        <translation>Les mots peuvent avoir %1 lettres au plus.</translation>
    </message>
    <message>
        <source>Words cannot contain line breaks.</source>
        <translation>Les mots ne peuvent pas contenir de retour à la ligne.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.  %2  Your word list has not been changed.</source>
        <translation>Le fichier %1 n’a pas pu être chargé.  %2  Ta liste de mots n’a pas changé.</translation>
    </message>
    <message>
        <source>Words shorter than three letters have been removed.</source>
        <translation>Les mots de moins de trois lettres ont été retirés.</translation>
    </message>
    <message>
        <source>Words longer than %1 letters have been left out.</source>
        <translation>Les mots de plus de %1 lettres ont été laissés de côté.</translation>
    </message>
    <message>
        <source>Because you have no words in your list, the Default Dictionary will be used.</source>
        <translation>Ta liste n’a pas de mots, les mots par défaut seront donc utilisés.</translation>
    </message>
    <message>
        <source>No three letter words found.  Some will be added.</source>
        <translation>Aucun mot de trois lettres trouvé.  Quelques-uns seront ajoutés.</translation>
    </message>
    <message>
        <source>There is already a word list named &quot;%1&quot;.  Choose another name.</source>
        <translation>Il y a déjà une liste de mots appelée « %1 ».  Choisis un autre nom.</translation>
    </message>
    <message>
        <source>The word list in use could not be saved, so it stays in use.  &quot;Save File&quot; keeps its words in a file of your choice.</source>
        <translation>La liste de mots utilisée n’a pas pu être enregistrée, elle reste donc utilisée.  « Enregistrer » garde ses mots dans le fichier de ton choix.</translation>
    </message>
    <message>
        <source>Words cannot contain tabs.</source>
        <translation>Les mots ne peuvent pas contenir de tabulation.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is from your teacher and cannot be changed.  Choose one of your own word lists to make changes.</source>
        <translation>La liste de mots « %1 » vient de ton enseignant et ne peut pas être modifiée.  Choisis une de tes propres listes de mots pour faire des changements.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s word list &quot;%1&quot; is no longer there.  Your word list &quot;%2&quot; is used in its place.</source>
        <translation>La liste de mots « %1 » de ton enseignant n’est plus là.  Ta liste de mots « %2 » est utilisée à sa place.</translation>
    </message>
</context>
</TS>
