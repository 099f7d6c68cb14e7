<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Developed by
Tobias Wrenfield

Sr. Beta Tester
Marta Kowalczyk</source>
        <translation>Entwickelt von
Tobias Wrenfield

Chef-Testerin
Marta Kowalczyk</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>E-Mail an Autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Schreibt dem Autor eine E-Mail in deinem E-Mail-Programm</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in your web browser</source>
        <translation>Öffnet die Website des Herstellers in deinem Browser</translation>
    </message>
</context>
<context>
    <name>AccuracyChart</name>
    <message>
        <source>First-try accuracy by day</source>
        <translation>Beim ersten Versuch richtig, nach Tagen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>From %1 to %2: %3</source>
        <translation>Vom %1 bis %2: %3</translation>
    </message>
</context>
<context>
    <name>AnswerSender</name>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Diesem Computer fehlt der PostgreSQL-Treiber von Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The school&apos;s server did not take the answers:

%1</source>
        <translation>Der Server der Schule hat die Antworten nicht angenommen:

%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached.  Your answers are kept on this computer and sent later.</source>
        <translation>Der Server der Schule ist nicht erreichbar.  Deine Antworten bleiben auf diesem Computer und werden später gesendet.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Your progress record could not be read.  It was kept as %1, and a new record was started.</source>
        <translation>Deine Fortschrittsdatei konnte nicht gelesen werden.  Sie wurde als %1 aufbewahrt, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record.  It is kept in %1 and will be added at the next start.</source>
        <translation>1 Antwort konnte nicht in deine Fortschrittsdatei eingetragen werden.  Sie wird in %1 aufbewahrt und beim nächsten Start eingetragen.</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record.  They are kept in %2 and will be added at the next start.</source>
        <translation>%1 Antworten konnten nicht in deine Fortschrittsdatei eingetragen werden.  Sie werden in %2 aufbewahrt und beim nächsten Start eingetragen.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record, nor kept aside (%1).</source>
        <translation>1 Antwort konnte weder in deine Fortschrittsdatei eingetragen noch aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record, nor kept aside (%2).</source>
        <translation>%1 Antworten konnten weder in deine Fortschrittsdatei eingetragen noch aufbewahrt werden (%2).</translation>
    </message>
</context>
<context>
    <name>AttemptView</name>
    <message>
        <source>The word shown, with your last attempt under it</source>
        <translation>Das gezeigte Wort, darunter dein letzter Versuch</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>The school&apos;s database cannot be read: %1</source>
        <translation>Die Datenbank der Schule kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>A list handed out may hold at most %1 words.</source>
        <translation>Eine ausgegebene Liste darf höchstens %1 Wörter enthalten.</translation>
    </message>
    <message>
        <source>The list has no words to hand out.</source>
        <translation>Die Liste hat keine Wörter zum Ausgeben.</translation>
    </message>
    <message>
        <source>The list has no name.</source>
        <translation>Die Liste hat keinen Namen.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Learners:</source>
        <translation>Lernende:</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernende Person</translation>
    </message>
    <message>
        <source>Words this week</source>
        <translation>Wörter diese Woche</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Words most often missed, last %1 days:</source>
        <translation>Am häufigsten falsch geschriebene Wörter, letzte %1 Tage:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getippt</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Am häufigsten falsch geschriebene Wörter</translation>
    </message>
    <message>
        <source>Hand Out a List...</source>
        <translation>Liste ausgeben...</translation>
    </message>
    <message>
        <source>Give one of your word lists to a class</source>
        <translation>Eine deiner Wortlisten an eine Klasse geben</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Save every answer of this class as a CSV file</source>
        <translation>Jede Antwort dieser Klasse als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Heute %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gestern %1</translation>
    </message>
    <message>
        <source>Reading your classes...</source>
        <translation>Deine Klassen werden gelesen...</translation>
    </message>
    <message>
        <source>You have no classes.</source>
        <translation>Du hast keine Klassen.</translation>
    </message>
    <message>
        <source>Reading the class...</source>
        <translation>Die Klasse wird gelesen...</translation>
    </message>
    <message>
        <source>The class has no learners.</source>
        <translation>Die Klasse hat keine Lernenden.</translation>
    </message>
    <message>
        <source>The class could not be exported to %1.  %2</source>
        <translation>Die Klasse konnte nicht nach %1 exportiert werden.  %2</translation>
    </message>
    <message>
        <source>You have no word lists to hand out.</source>
        <translation>Du hast keine Wortlisten zum Ausgeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed out to %2.</source>
        <translation>„%1“ wurde an %2 ausgegeben.</translation>
    </message>
    <message>
        <source>The list could not be handed out.  %1</source>
        <translation>Die Liste konnte nicht ausgegeben werden.  %1</translation>
    </message>
</context>
<context>
    <name>ClassWorker</name>
    <message>
        <source>The program is closing.</source>
        <translation>Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>The classes cannot be read.  %1</source>
        <translation>Die Klassen können nicht gelesen werden.  %1</translation>
    </message>
    <message>
        <source>The class cannot be read.  %1</source>
        <translation>Die Klasse kann nicht gelesen werden.  %1</translation>
    </message>
</context>
<context>
    <name>Feed</name>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Version %1 ist jetzt verfügbar. (Du verwendest Version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Diese neue Version ist kostenlos. Möchtest du sie jetzt herunterladen (mit deinem Browser)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Diese neue Version kostet Geld. Möchtest du die Testversion herunterladen (mit deinem Browser)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Die Verbindung zur Website hat nicht geklappt. Bitte versuche es später noch einmal. (Code: %1)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no missed words to practise.  &quot;New Word&quot; asks words from your list.</source>
        <translation>Es gibt keine falsch geschriebenen Wörter zum Üben.  „Neues Wort“ fragt Wörter aus deiner Liste.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.  %2</source>
        <translation>Deine Einstellungen konnten nicht in %1 gespeichert werden.  %2</translation>
    </message>
    <message>
        <source>There are no words in your Maintenance Dictionary.  Use the Maintenance window to load the default word list, add words or load a word file.</source>
        <translation>Deine Wortliste ist leer.  Öffne das Fenster „Wörter verwalten“, um die Standardliste zu laden, Wörter hinzuzufügen oder eine Wortdatei zu laden.</translation>
    </message>
    <message>
        <source>Not enough words at this level of difficulty.  I will reduce difficulty.</source>
        <translation>Nicht genug Wörter auf dieser Stufe.  Ich nehme eine leichtere Stufe.</translation>
    </message>
    <message>
        <source>There are no words of this level of difficulty in your word list.  Choose another level, or add words in the Maintenance window.</source>
        <translation>In deiner Wortliste gibt es keine Wörter für diese Stufe.  Wähle eine andere Stufe oder füge im Fenster „Wörter verwalten“ Wörter hinzu.</translation>
    </message>
    <message>
        <source>That word sounds the same, but it is another word.  Listen to the word in a sentence, and try again.</source>
        <translation>Das Wort klingt gleich, ist aber ein anderes Wort.  Hör dir das Wort in einem Satz an und versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out a List</source>
        <translation>Liste ausgeben</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Wortliste:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Fällig bis:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Hand Out</source>
        <translation>Ausgeben</translation>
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
        <translation>%1 (von deiner Lehrkraft)</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>The help text could not be printed.</source>
        <translation>Die Hilfe konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>How to play Vorbly; you may edit the text before you print it</source>
        <translation>So spielst du Vorbly; du kannst den Text vor dem Drucken ändern</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English (US)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Englisch (GB)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
</context>
<context>
    <name>LearnersDialog</name>
    <message>
        <source>Learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Play as the selected learner</source>
        <translation>Als ausgewählte Person spielen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Add a learner</source>
        <translation>Eine Person hinzufügen</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Rename the selected learner</source>
        <translation>Die ausgewählte Person umbenennen</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete the selected learner and their answers</source>
        <translation>Die ausgewählte Person und ihre Antworten löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Person umbenennen</translation>
    </message>
    <message>
        <source>%1 is the only learner and cannot be deleted.  Add another learner first.</source>
        <translation>%1 ist die einzige Person und kann nicht gelöscht werden.  Füge zuerst eine andere Person hinzu.</translation>
    </message>
    <message>
        <source>Delete %1 and everything recorded for them?</source>
        <translation>%1 und alles, was für diese Person gespeichert ist, löschen?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your spelling</source>
        <translation>Deine Schreibweise</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Level of Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Words of up to three letters</source>
        <translation>Wörter mit bis zu drei Buchstaben</translation>
    </message>
    <message>
        <source>Words of four to six letters</source>
        <translation>Wörter mit vier bis sechs Buchstaben</translation>
    </message>
    <message>
        <source>Words of seven to nine letters</source>
        <translation>Wörter mit sieben bis neun Buchstaben</translation>
    </message>
    <message>
        <source>Words of ten letters or more</source>
        <translation>Wörter mit zehn oder mehr Buchstaben</translation>
    </message>
    <message>
        <source>Words of any length</source>
        <translation>Wörter jeder Länge</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Wort zeigen</translation>
    </message>
    <message>
        <source>Support Quillet</source>
        <translation>Quillet unterstützen</translation>
    </message>
    <message>
        <source>Type the word you heard, then press Enter</source>
        <translation>Schreib das Wort, das du gehört hast, und drück dann die Eingabetaste</translation>
    </message>
    <message>
        <source>Hear a new word to spell (Ctrl+N)</source>
        <translation>Ein neues Wort zum Schreiben hören (Strg+N)</translation>
    </message>
    <message>
        <source>Check your spelling</source>
        <translation>Deine Schreibweise prüfen</translation>
    </message>
    <message>
        <source>How long the new words are</source>
        <translation>Wie lang die neuen Wörter sind</translation>
    </message>
    <message>
        <source>Hear the word again (Ctrl+A)</source>
        <translation>Das Wort noch einmal hören (Strg+A)</translation>
    </message>
    <message>
        <source>Show the word for three seconds (Ctrl+S)</source>
        <translation>Das Wort drei Sekunden lang zeigen (Strg+S)</translation>
    </message>
    <message>
        <source>Open Quillet&apos;s order page in your web browser</source>
        <translation>Die Bestellseite von Quillet in deinem Browser öffnen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>The letters you have right so far</source>
        <translation>Die Buchstaben, die du schon richtig hast</translation>
    </message>
    <message>
        <source>Now type it once.</source>
        <translation>Schreib es jetzt einmal ab.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Fortschritt...</translation>
    </message>
    <message>
        <source>Learners...</source>
        <translation>Lernende...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>Say it Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Say It Slowly</source>
        <translation>Langsam sagen</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Wort zeigen</translation>
    </message>
    <message>
        <source>Practice Missed Words</source>
        <translation>Fehlerwörter üben</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Wörter verwalten</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Vorbly Help</source>
        <translation>Vorbly-Hilfe</translation>
    </message>
    <message>
        <source>Say It In A Sentence</source>
        <translation>In einem Satz sagen</translation>
    </message>
    <message>
        <source>School...</source>
        <translation>Schule...</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Klasse...</translation>
    </message>
</context>
<context>
    <name>Misspelling</name>
    <message>
        <source>a letter was left out: %1</source>
        <translation>ein Buchstabe fehlt: %1</translation>
    </message>
    <message>
        <source>letters were left out: %1</source>
        <translation>Buchstaben fehlen: %1</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 ist zu viel</translation>
    </message>
    <message>
        <source>%1 were added</source>
        <translation>%1 sind zu viel</translation>
    </message>
    <message>
        <source>%1 and %2 were swapped</source>
        <translation>%1 und %2 sind vertauscht</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>aus %1 wurde %2</translation>
    </message>
    <message>
        <source>you wrote %1</source>
        <translation>du hast %1 geschrieben</translation>
    </message>
    <message>
        <source>you wrote %1: %2</source>
        <translation>du hast %1 geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The progress record cannot be read.</source>
        <translation>Die Fortschrittsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There is no such learner.</source>
        <translation>Diese Person gibt es nicht.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the record is not there</source>
        <translation>die Fortschrittsdatei ist nicht da</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>das Programm wird beendet</translation>
    </message>
    <message>
        <source>The progress record cannot be opened.</source>
        <translation>Die Fortschrittsdatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>A file beside your progress record belonged to another database.  It was kept as %1.</source>
        <translation>Eine Datei neben deiner Fortschrittsdatei gehörte zu einer anderen Datenbank.  Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>the database cannot be put in WAL mode</source>
        <translation>die Datenbank kann nicht in den WAL-Modus wechseln</translation>
    </message>
    <message>
        <source>the record vanished while it was opened</source>
        <translation>die Fortschrittsdatei ist beim Öffnen verschwunden</translation>
    </message>
    <message>
        <source>the record was made by a newer version of Vorbly</source>
        <translation>die Fortschrittsdatei stammt von einer neueren Version von Vorbly</translation>
    </message>
    <message>
        <source>no copy of the damaged record can be kept</source>
        <translation>von der beschädigten Fortschrittsdatei kann keine Kopie aufbewahrt werden</translation>
    </message>
    <message>
        <source>the recovered record cannot be put in place</source>
        <translation>die gerettete Fortschrittsdatei kann nicht an ihren Platz gelegt werden</translation>
    </message>
    <message>
        <source>Your progress record was damaged.  It was kept as %1, and the %2 answers that could be read were kept in a new record.</source>
        <translation>Deine Fortschrittsdatei war beschädigt.  Sie wurde als %1 aufbewahrt, und die %2 lesbaren Antworten stehen in einer neuen Fortschrittsdatei.</translation>
    </message>
    <message>
        <source>Your progress cannot be recorded now (%1).  The game goes on, and recording starts again when this is mended.</source>
        <translation>Dein Fortschritt kann gerade nicht gespeichert werden (%1).  Das Spiel geht weiter, und das Speichern beginnt wieder, sobald das behoben ist.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Ein Name darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks or other control characters.</source>
        <translation>Ein Name darf keine Zeilenumbrüche oder andere Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>There is already a learner called &quot;%1&quot;.</source>
        <translation>Es gibt schon eine Person namens „%1“.</translation>
    </message>
    <message>
        <source>Your progress record %1 was removed while Vorbly was running.  A new record was started with the answers from now on.</source>
        <translation>Deine Fortschrittsdatei %1 wurde gelöscht, während Vorbly lief.  Eine neue Fortschrittsdatei wurde angelegt, mit den Antworten ab jetzt.</translation>
    </message>
    <message>
        <source>no folder can be written</source>
        <translation>in keinen Ordner kann geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Heute:</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Diese Woche:</translation>
    </message>
    <message>
        <source>Right at the first try, last %1 days:</source>
        <translation>Beim ersten Versuch richtig, letzte %1 Tage:</translation>
    </message>
    <message>
        <source>Words most often missed:</source>
        <translation>Am häufigsten falsch geschriebene Wörter:</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Am häufigsten falsch geschriebene Wörter</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Save every answer of this learner as a CSV file</source>
        <translation>Alle Antworten dieser Person als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Noch keine Wörter</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>%1, %2% right at the first try</source>
        <translation>%1, %2% beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Your progress could not be exported to %1.  %2</source>
        <translation>Dein Fortschritt konnte nicht nach %1 exportiert werden.  %2</translation>
    </message>
    <message>
        <source>Due for practice</source>
        <translation>Zum Üben fällig</translation>
    </message>
    <message>
        <source>Due for practice:</source>
        <translation>Zum Üben fällig:</translation>
    </message>
    <message>
        <source>Commonest kinds of error:</source>
        <translation>Häufigste Fehlerarten:</translation>
    </message>
    <message>
        <source>Commonest kinds of error</source>
        <translation>Häufigste Fehlerarten</translation>
    </message>
    <message>
        <source>A letter left out</source>
        <translation>Ein Buchstabe fehlt</translation>
    </message>
    <message>
        <source>A letter added</source>
        <translation>Ein Buchstabe zu viel</translation>
    </message>
    <message>
        <source>A wrong letter</source>
        <translation>Ein falscher Buchstabe</translation>
    </message>
    <message>
        <source>Two letters swapped</source>
        <translation>Zwei Buchstaben vertauscht</translation>
    </message>
    <message>
        <source>A letter doubled</source>
        <translation>Ein Buchstabe verdoppelt</translation>
    </message>
    <message>
        <source>A double letter written once</source>
        <translation>Ein Doppelbuchstabe nur einmal geschrieben</translation>
    </message>
    <message>
        <source>%1 today, %2 this week</source>
        <translation>%1 heute, %2 diese Woche</translation>
    </message>
    <message>
        <source>%1: %2 (%3, typed &quot;%4&quot;)</source>
        <translation>%1: %2 (%3, geschrieben „%4“)</translation>
    </message>
    <message>
        <source>None recorded yet</source>
        <translation>Noch keine</translation>
    </message>
    <message>
        <source>Misses that sounded like the word: %1</source>
        <translation>Gleich klingende Fehler: %1</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
</context>
<context>
    <name>SchoolConnection</name>
    <message>
        <source>The service name cannot contain a semicolon.</source>
        <translation>Der Dienstname darf kein Semikolon enthalten.</translation>
    </message>
    <message>
        <source>The root certificate&apos;s file name cannot contain a semicolon.</source>
        <translation>Der Dateiname des Stammzertifikats darf kein Semikolon enthalten.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the login. Check the user in File &gt; School... and the password in the .pgpass file (mode 0600) or the service file.</source>
        <translation>Der Server der Schule hat die Anmeldung abgelehnt. Prüfe den Benutzer unter Datei &gt; Schule... und das Passwort in der Datei .pgpass (Modus 0600) oder in der Dienstdatei.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not offer TLS, which the root certificate in File &gt; School... asks for. Ask the administrator.</source>
        <translation>Der Server der Schule bietet kein TLS an, das das Stammzertifikat unter Datei &gt; Schule... verlangt. Frag den Administrator.</translation>
    </message>
    <message>
        <source>The school&apos;s server could not be trusted: its certificate does not match the root certificate or the server&apos;s name.

%1</source>
        <translation>Dem Server der Schule kann nicht vertraut werden: Sein Zertifikat passt nicht zum Stammzertifikat oder zum Namen des Servers.

%1</translation>
    </message>
    <message>
        <source>Could not connect to the school&apos;s server:

%1</source>
        <translation>Keine Verbindung zum Server der Schule:

%1</translation>
    </message>
</context>
<context>
    <name>SchoolDialog</name>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Leave school</source>
        <translation>Schule verlassen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Dienstname:</translation>
    </message>
    <message>
        <source>Root certificate file:</source>
        <translation>Datei des Stammzertifikats:</translation>
    </message>
    <message>
        <source>Vorbly never keeps a password. The server&apos;s password is read from the file .pgpass in your home folder (mode 0600) or from your service file.</source>
        <translation>Vorbly speichert nie ein Passwort. Das Passwort des Servers wird aus der Datei .pgpass in deinem persönlichen Ordner (Modus 0600) oder aus deiner Dienstdatei gelesen.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>The school&apos;s server took the login.</source>
        <translation>Der Server der Schule hat die Anmeldung angenommen.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Diesem Computer fehlt der PostgreSQL-Treiber von Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Trying the school&apos;s server...</source>
        <translation>Der Server der Schule wird versucht...</translation>
    </message>
    <message>
        <source>Give the user the school gave you, or a service name.</source>
        <translation>Gib den Benutzer an, den dir die Schule gegeben hat, oder einen Dienstnamen.</translation>
    </message>
    <message>
        <source>The school&apos;s settings could not be saved: %1</source>
        <translation>Die Einstellungen der Schule konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSchema</name>
    <message>
        <source>The school&apos;s database needs an update. Ask the administrator to run tools/school-server.sh upgrade.</source>
        <translation>Die Datenbank der Schule braucht ein Update. Bitte den Administrator, tools/school-server.sh upgrade auszuführen.</translation>
    </message>
    <message>
        <source>The school&apos;s database is newer than this Vorbly. Ask for a newer Vorbly.</source>
        <translation>Die Datenbank der Schule ist neuer als dieses Vorbly. Frag nach einem neueren Vorbly.</translation>
    </message>
    <message>
        <source>This database is not a Vorbly school&apos;s database. Check the database in File &gt; School...</source>
        <translation>Diese Datenbank ist keine Schuldatenbank von Vorbly. Prüfe die Datenbank unter Datei &gt; Schule...</translation>
    </message>
    <message>
        <source>This login is neither a learner nor a teacher of the school. Ask the administrator.</source>
        <translation>Diese Anmeldung gehört weder zu einer lernenden noch zu einer lehrenden Person der Schule. Frag den Administrator.</translation>
    </message>
    <message>
        <source>Could not read the school&apos;s database: %1</source>
        <translation>Die Datenbank der Schule konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is available</source>
        <translation>Fragt auf der Website des Herstellers, ob es eine neuere Version gibt</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech voice could be started, so the words cannot be spoken.</source>
        <translation>Keine Stimme konnte gestartet werden, deshalb können die Wörter nicht gesprochen werden.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; could not be started, so the words cannot be spoken.</source>
        <translation>Die Sprachausgabe „%1“ konnte nicht gestartet werden, deshalb können die Wörter nicht gesprochen werden.</translation>
    </message>
    <message>
        <source>  To get a voice, install the packages libflite1 and espeak-ng-data, or speech-dispatcher and speech-dispatcher-espeak-ng, then start Vorbly again.</source>
        <translation>  Für eine Stimme installiere die Pakete libflite1 und espeak-ng-data oder speech-dispatcher und speech-dispatcher-espeak-ng und starte Vorbly dann neu.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; stopped working, so another voice says the words from now on.</source>
        <translation>Die Sprachausgabe „%1“ funktioniert nicht mehr, deshalb spricht ab jetzt eine andere Stimme die Wörter.</translation>
    </message>
</context>
<context>
    <name>SpeechSettingsDialog</name>
    <message>
        <source>The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here applies when it is not set.</source>
        <translation>Die Umgebungsvariable VORBLY_SPEECH_ENGINE wählt die Sprachausgabe; die Wahl hier gilt, wenn sie nicht gesetzt ist.</translation>
    </message>
    <message>
        <source>The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here applies when it is not set.</source>
        <translation>Die Umgebungsvariable VORBLY_SPEECH_VOICE wählt die Stimme; die Wahl hier gilt, wenn sie nicht gesetzt ist.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Looking for the voices on this computer...</source>
        <translation>Suche nach den Stimmen auf diesem Computer...</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Try the engine</source>
        <translation>Sprachausgabe anhören</translation>
    </message>
    <message>
        <source>Try the voice</source>
        <translation>Stimme anhören</translation>
    </message>
    <message>
        <source>Speaking rate</source>
        <translation>Sprechtempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Sprachausgabe:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Sprechtempo:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Your speech settings could not be saved to %1.  %2</source>
        <translation>Deine Spracheinstellungen konnten nicht in %1 gespeichert werden.  %2</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Sprache des Programms:</translation>
    </message>
    <message>
        <source>Your choice of language could not be saved to %1.  %2</source>
        <translation>Deine Wahl der Sprache konnte nicht in %1 gespeichert werden.  %2</translation>
    </message>
    <message>
        <source>The new language shows the next time Vorbly starts.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Vorbly.</translation>
    </message>
    <message>
        <source>Type the word once after it is shown</source>
        <translation>Das Wort einmal abschreiben, nachdem es gezeigt wurde</translation>
    </message>
    <message>
        <source>Show letters already right</source>
        <translation>Schon richtige Buchstaben zeigen</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a link to another file, which Vorbly does not follow.</source>
        <translation>Es ist eine Verknüpfung zu einer anderen Datei, der Vorbly nicht folgt.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Die Datei kann nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Es ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Bricht die Suche nach Updates ab</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Du verwendest die aktuelle Version. Es gibt kein Update.</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>The file is larger than %1 MB, more than a word list can hold.</source>
        <translation>Die Datei ist größer als %1 MB, mehr als eine Wortliste fassen kann.</translation>
    </message>
</context>
<context>
    <name>WordListWindow</name>
    <message>
        <source>Word Maintenance</source>
        <translation>Wörter verwalten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>New Word List</source>
        <translation>Neue Wortliste</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Anzahl Wörter:</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Ausgewähltes Wort löschen</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>Use Default Word Set</source>
        <translation>Standardwörter verwenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Verwendete Wortliste</translation>
    </message>
    <message>
        <source>Language of the word list</source>
        <translation>Sprache der Wortliste</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Neue Liste...</translation>
    </message>
    <message>
        <source>Rename List...</source>
        <translation>Liste umbenennen...</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Import List...</source>
        <translation>Liste importieren...</translation>
    </message>
    <message>
        <source>Word list:</source>
        <translation>Wortliste:</translation>
    </message>
    <message>
        <source>Rename Word List</source>
        <translation>Wortliste umbenennen</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; and its words will be deleted.</source>
        <translation>Die Wortliste „%1“ und ihre Wörter werden gelöscht.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Eine Textdatei auswählen</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Letzte Chance – gleich leere ich die Liste!</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Your word list could not be read from %1.  %2  The default word set is used for now, and the file is kept as it is until you change the word list.</source>
        <translation>Deine Wortliste konnte nicht aus %1 gelesen werden.  %2  Vorerst werden die Standardwörter verwendet, und die Datei bleibt, wie sie ist, bis du die Wortliste änderst.</translation>
    </message>
    <message>
        <source>the words after its first empty line were not read</source>
        <translation>die Wörter nach der ersten leeren Zeile wurden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 longer than %2 letters left out</source>
        <translation>%1 mit mehr als %2 Buchstaben weggelassen</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>ein Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 were read as Latin-1</source>
        <translation>Zeilen, die nicht UTF-8 sind, wurden als Latin-1 gelesen</translation>
    </message>
    <message>
        <source>it was read as UTF-16</source>
        <translation>sie wurde als UTF-16 gelesen</translation>
    </message>
    <message>
        <source>Your word list %1 was read with changes: %2.  The file is kept as it is until you change the word list.</source>
        <translation>Deine Wortliste %1 wurde mit Änderungen gelesen: %2.  Die Datei bleibt, wie sie ist, bis du die Wortliste änderst.</translation>
    </message>
    <message>
        <source>The index of your word lists could not be read from %1.  Every word list found in the folder is shown, under a name of its own, and the index is kept as it is until you change the word lists.</source>
        <translation>Das Verzeichnis deiner Wortlisten konnte nicht aus %1 gelesen werden.  Jede Wortliste im Ordner wird unter einem eigenen Namen gezeigt, und das Verzeichnis bleibt, wie es ist, bis du die Wortlisten änderst.</translation>
    </message>
    <message>
        <source>Your word lists could not be saved to %1.  %2</source>
        <translation>Deine Wortlisten konnten nicht in %1 gespeichert werden.  %2</translation>
    </message>
    <message>
        <source>The file %1 is kept as %2.</source>
        <translation>Die Datei %1 wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your word list could not be saved to %1.  %2</source>
        <translation>Deine Wortliste konnte nicht in %1 gespeichert werden.  %2</translation>
    </message>
    <message>
        <source>Words must have at least three letters.</source>
        <translation>Wörter müssen mindestens drei Buchstaben haben.</translation>
    </message>
    <message>
        <source>Words can have at most %1 letters.</source>
        <translation>Wörter dürfen höchstens %1 Buchstaben haben.</translation>
    </message>
    <message>
        <source>Words cannot contain line breaks.</source>
        <translation>Wörter dürfen keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.  %2  Your word list has not been changed.</source>
        <translation>Die Datei %1 konnte nicht geladen werden.  %2  Deine Wortliste wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Words shorter than three letters have been removed.</source>
        <translation>Wörter mit weniger als drei Buchstaben wurden entfernt.</translation>
    </message>
    <message>
        <source>Words longer than %1 letters have been left out.</source>
        <translation>Wörter mit mehr als %1 Buchstaben wurden weggelassen.</translation>
    </message>
    <message>
        <source>Because you have no words in your list, the Default Dictionary will be used.</source>
        <translation>Deine Liste hat keine Wörter, deshalb werden die Standardwörter verwendet.</translation>
    </message>
    <message>
        <source>No three letter words found.  Some will be added.</source>
        <translation>Keine Wörter mit drei Buchstaben gefunden.  Ein paar werden hinzugefügt.</translation>
    </message>
    <message>
        <source>There is already a word list named &quot;%1&quot;.  Choose another name.</source>
        <translation>Es gibt schon eine Wortliste namens „%1“.  Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The word list in use could not be saved, so it stays in use.  &quot;Save File&quot; keeps its words in a file of your choice.</source>
        <translation>Die verwendete Wortliste konnte nicht gespeichert werden, deshalb bleibt sie in Gebrauch.  „Speichern“ sichert ihre Wörter in einer Datei deiner Wahl.</translation>
    </message>
    <message>
        <source>Words cannot contain tabs.</source>
        <translation>Wörter dürfen keinen Tabulator enthalten.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is from your teacher and cannot be changed.  Choose one of your own word lists to make changes.</source>
        <translation>Die Wortliste „%1“ ist von deiner Lehrkraft und kann nicht geändert werden.  Wähle eine deiner eigenen Wortlisten, um etwas zu ändern.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s word list &quot;%1&quot; is no longer there.  Your word list &quot;%2&quot; is used in its place.</source>
        <translation>Die Wortliste „%1“ deiner Lehrkraft ist nicht mehr da.  Stattdessen wird deine Wortliste „%2“ verwendet.</translation>
    </message>
</context>
</TS>
