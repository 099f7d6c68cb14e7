<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Developed by
Tobias Wrenfield

Sr. Beta Tester
Marta Kowalczyk</source>
        <translation>Gemaakt door
Tobias Wrenfield

Hoofdtester
Marta Kowalczyk</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Mail de maker</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Naar de website</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Schrijft een e-mail aan de maker in je mailprogramma</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in your web browser</source>
        <translation>Opent de website van de maker in je browser</translation>
    </message>
</context>
<context>
    <name>AccuracyChart</name>
    <message>
        <source>First-try accuracy by day</source>
        <translation>In één keer goed, per dag</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>From %1 to %2: %3</source>
        <translation>Van %1 tot %2: %3</translation>
    </message>
</context>
<context>
    <name>AnswerSender</name>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Deze computer mist het PostgreSQL-stuurprogramma van Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The school&apos;s server did not take the answers:

%1</source>
        <translation>De server van de school heeft de antwoorden niet aangenomen:

%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached.  Your answers are kept on this computer and sent later.</source>
        <translation>De server van de school is niet bereikbaar.  Je antwoorden blijven op deze computer en worden later verstuurd.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Your progress record could not be read.  It was kept as %1, and a new record was started.</source>
        <translation>Je voortgang kon niet worden gelezen.  Het bestand is bewaard als %1, en er is een nieuw begonnen.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record.  It is kept in %1 and will be added at the next start.</source>
        <translation>1 antwoord kon niet aan je voortgang worden toegevoegd.  Het staat in %1 en wordt bij de volgende start toegevoegd.</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record.  They are kept in %2 and will be added at the next start.</source>
        <translation>%1 antwoorden konden niet aan je voortgang worden toegevoegd.  Ze staan in %2 en worden bij de volgende start toegevoegd.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record, nor kept aside (%1).</source>
        <translation>1 antwoord kon niet aan je voortgang worden toegevoegd en ook niet apart worden bewaard (%1).</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record, nor kept aside (%2).</source>
        <translation>%1 antwoorden konden niet aan je voortgang worden toegevoegd en ook niet apart worden bewaard (%2).</translation>
    </message>
</context>
<context>
    <name>AttemptView</name>
    <message>
        <source>The word shown, with your last attempt under it</source>
        <translation>Het getoonde woord, met je laatste poging eronder</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>The school&apos;s database cannot be read: %1</source>
        <translation>De database van de school kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>De export is gestopt.</translation>
    </message>
    <message>
        <source>A list handed out may hold at most %1 words.</source>
        <translation>Een uitgedeelde lijst mag hoogstens %1 woorden bevatten.</translation>
    </message>
    <message>
        <source>The list has no words to hand out.</source>
        <translation>De lijst heeft geen woorden om uit te delen.</translation>
    </message>
    <message>
        <source>The list has no name.</source>
        <translation>De lijst heeft geen naam.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Learners:</source>
        <translation>Leerlingen:</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Words this week</source>
        <translation>Woorden deze week</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Goed bij de eerste poging</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Laatst gespeeld</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Words most often missed, last %1 days:</source>
        <translation>Vaakst fout gespelde woorden, laatste %1 dagen:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getypt</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Vaakst fout gespelde woorden</translation>
    </message>
    <message>
        <source>Hand Out a List...</source>
        <translation>Lijst uitdelen...</translation>
    </message>
    <message>
        <source>Give one of your word lists to a class</source>
        <translation>Een van je woordenlijsten aan een klas geven</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Save every answer of this class as a CSV file</source>
        <translation>Elk antwoord van deze klas als CSV-bestand opslaan</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Vandaag %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gisteren %1</translation>
    </message>
    <message>
        <source>Reading your classes...</source>
        <translation>Je klassen worden gelezen...</translation>
    </message>
    <message>
        <source>You have no classes.</source>
        <translation>Je hebt geen klassen.</translation>
    </message>
    <message>
        <source>Reading the class...</source>
        <translation>De klas wordt gelezen...</translation>
    </message>
    <message>
        <source>The class has no learners.</source>
        <translation>De klas heeft geen leerlingen.</translation>
    </message>
    <message>
        <source>The class could not be exported to %1.  %2</source>
        <translation>De klas kon niet naar %1 worden geëxporteerd.  %2</translation>
    </message>
    <message>
        <source>You have no word lists to hand out.</source>
        <translation>Je hebt geen woordenlijsten om uit te delen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed out to %2.</source>
        <translation>‘%1’ is uitgedeeld aan %2.</translation>
    </message>
    <message>
        <source>The list could not be handed out.  %1</source>
        <translation>De lijst kon niet worden uitgedeeld.  %1</translation>
    </message>
</context>
<context>
    <name>ClassWorker</name>
    <message>
        <source>The program is closing.</source>
        <translation>Het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>The classes cannot be read.  %1</source>
        <translation>De klassen kunnen niet worden gelezen.  %1</translation>
    </message>
    <message>
        <source>The class cannot be read.  %1</source>
        <translation>De klas kan niet worden gelezen.  %1</translation>
    </message>
</context>
<context>
    <name>Feed</name>
    <message>
        <source>New version available!</source>
        <translation>Nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Versie %1 is nu beschikbaar. (Je gebruikt versie %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Deze nieuwe versie is gratis. Wil je deze update nu downloaden (met je browser)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Deze nieuwe versie is niet gratis. Wil je de proefversie downloaden (met je browser)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Er ging iets mis bij het contact met de website. Probeer het later nog eens. (Code: %1)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no missed words to practise.  &quot;New Word&quot; asks words from your list.</source>
        <translation>Er zijn geen foute woorden om te oefenen.  ‘Nieuw woord’ vraagt woorden uit je lijst.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.  %2</source>
        <translation>Je instellingen konden niet worden opgeslagen in %1.  %2</translation>
    </message>
    <message>
        <source>There are no words in your Maintenance Dictionary.  Use the Maintenance window to load the default word list, add words or load a word file.</source>
        <translation>Je woordenlijst is leeg.  Laad in het venster ‘Woorden beheren’ de standaardlijst, voeg woorden toe of laad een woordbestand.</translation>
    </message>
    <message>
        <source>Not enough words at this level of difficulty.  I will reduce difficulty.</source>
        <translation>Niet genoeg woorden op dit niveau.  Ik kies een makkelijker niveau.</translation>
    </message>
    <message>
        <source>There are no words of this level of difficulty in your word list.  Choose another level, or add words in the Maintenance window.</source>
        <translation>Je lijst heeft geen woorden van dit niveau.  Kies een ander niveau of voeg woorden toe in het venster ‘Woorden beheren’.</translation>
    </message>
    <message>
        <source>That word sounds the same, but it is another word.  Listen to the word in a sentence, and try again.</source>
        <translation>Dat woord klinkt hetzelfde, maar het is een ander woord.  Luister naar het woord in een zin en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out a List</source>
        <translation>Lijst uitdelen</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Woordenlijst:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Klaar op:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Hand Out</source>
        <translation>Uitdelen</translation>
    </message>
</context>
<context>
    <name>HandedLists</name>
    <message>
        <source>List %1</source>
        <translation>Lijst %1</translation>
    </message>
    <message>
        <source>%1 (from your teacher)</source>
        <translation>%1 (van je leraar)</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>pagina %1</translation>
    </message>
    <message>
        <source>The help text could not be printed.</source>
        <translation>De helptekst kon niet worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>How to play Vorbly; you may edit the text before you print it</source>
        <translation>Zo speel je Vorbly; je kunt de tekst aanpassen voordat je hem afdrukt</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English (US)</source>
        <translation>Engels (VS)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Engels (VK)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>LearnersDialog</name>
    <message>
        <source>Learners</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Play as the selected learner</source>
        <translation>Spelen als de gekozen leerling</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Add a learner</source>
        <translation>Een leerling toevoegen</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Naam wijzigen...</translation>
    </message>
    <message>
        <source>Rename the selected learner</source>
        <translation>De naam van de gekozen leerling wijzigen</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Delete the selected learner and their answers</source>
        <translation>De gekozen leerling en zijn antwoorden verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Leerling toevoegen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Naam van leerling wijzigen</translation>
    </message>
    <message>
        <source>%1 is the only learner and cannot be deleted.  Add another learner first.</source>
        <translation>%1 is de enige leerling en kan niet worden verwijderd.  Voeg eerst een andere leerling toe.</translation>
    </message>
    <message>
        <source>Delete %1 and everything recorded for them?</source>
        <translation>%1 verwijderen, met alles wat van deze leerling is bewaard?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Heel moeilijk</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your spelling</source>
        <translation>Jouw spelling</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nieuw woord</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Level of Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Words of up to three letters</source>
        <translation>Woorden tot drie letters</translation>
    </message>
    <message>
        <source>Words of four to six letters</source>
        <translation>Woorden van vier tot zes letters</translation>
    </message>
    <message>
        <source>Words of seven to nine letters</source>
        <translation>Woorden van zeven tot negen letters</translation>
    </message>
    <message>
        <source>Words of ten letters or more</source>
        <translation>Woorden van tien letters of meer</translation>
    </message>
    <message>
        <source>Words of any length</source>
        <translation>Woorden van elke lengte</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Nog een keer</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Woord tonen</translation>
    </message>
    <message>
        <source>Support Quillet</source>
        <translation>Quillet steunen</translation>
    </message>
    <message>
        <source>Type the word you heard, then press Enter</source>
        <translation>Typ het woord dat je hoorde en druk dan op Enter</translation>
    </message>
    <message>
        <source>Hear a new word to spell (Ctrl+N)</source>
        <translation>Een nieuw woord horen om te spellen (Ctrl+N)</translation>
    </message>
    <message>
        <source>Check your spelling</source>
        <translation>Je spelling controleren</translation>
    </message>
    <message>
        <source>How long the new words are</source>
        <translation>Hoe lang de nieuwe woorden zijn</translation>
    </message>
    <message>
        <source>Hear the word again (Ctrl+A)</source>
        <translation>Het woord nog een keer horen (Ctrl+A)</translation>
    </message>
    <message>
        <source>Show the word for three seconds (Ctrl+S)</source>
        <translation>Het woord drie seconden tonen (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open Quillet&apos;s order page in your web browser</source>
        <translation>De bestelpagina van Quillet openen in je browser</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>The letters you have right so far</source>
        <translation>De letters die je al goed hebt</translation>
    </message>
    <message>
        <source>Now type it once.</source>
        <translation>Typ het nu één keer over.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Help afdrukken</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Voortgang...</translation>
    </message>
    <message>
        <source>Learners...</source>
        <translation>Leerlingen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nieuw woord</translation>
    </message>
    <message>
        <source>Say it Again</source>
        <translation>Nog een keer</translation>
    </message>
    <message>
        <source>Say It Slowly</source>
        <translation>Langzaam zeggen</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Woord tonen</translation>
    </message>
    <message>
        <source>Practice Missed Words</source>
        <translation>Gemiste woorden oefenen</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Woordenlijst openen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Help tonen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Woorden beheren</translation>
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
        <translation>Vorbly-hulp</translation>
    </message>
    <message>
        <source>Say It In A Sentence</source>
        <translation>In een zin zeggen</translation>
    </message>
    <message>
        <source>School...</source>
        <translation>School...</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Klas...</translation>
    </message>
</context>
<context>
    <name>Misspelling</name>
    <message>
        <source>a letter was left out: %1</source>
        <translation>er ontbreekt een letter: %1</translation>
    </message>
    <message>
        <source>letters were left out: %1</source>
        <translation>er ontbreken letters: %1</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 is te veel</translation>
    </message>
    <message>
        <source>%1 were added</source>
        <translation>%1 zijn te veel</translation>
    </message>
    <message>
        <source>%1 and %2 were swapped</source>
        <translation>%1 en %2 zijn omgewisseld</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 werd %2</translation>
    </message>
    <message>
        <source>you wrote %1</source>
        <translation>je schreef %1</translation>
    </message>
    <message>
        <source>you wrote %1: %2</source>
        <translation>je schreef %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>The progress record cannot be read.</source>
        <translation>De voortgang kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>There is no such learner.</source>
        <translation>Deze leerling bestaat niet.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Het exporteren is gestopt.</translation>
    </message>
    <message>
        <source>the record is not there</source>
        <translation>het bestand is er niet</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>het programma wordt afgesloten</translation>
    </message>
    <message>
        <source>The progress record cannot be opened.</source>
        <translation>De voortgang kan niet worden geopend.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>A file beside your progress record belonged to another database.  It was kept as %1.</source>
        <translation>Een bestand naast je voortgang hoorde bij een andere database.  Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>the database cannot be put in WAL mode</source>
        <translation>de database kan niet in WAL-modus</translation>
    </message>
    <message>
        <source>the record vanished while it was opened</source>
        <translation>het bestand verdween tijdens het openen</translation>
    </message>
    <message>
        <source>the record was made by a newer version of Vorbly</source>
        <translation>het bestand komt van een nieuwere versie van Vorbly</translation>
    </message>
    <message>
        <source>no copy of the damaged record can be kept</source>
        <translation>er kan geen kopie van het beschadigde bestand worden bewaard</translation>
    </message>
    <message>
        <source>the recovered record cannot be put in place</source>
        <translation>het herstelde bestand kan niet op zijn plaats worden gezet</translation>
    </message>
    <message>
        <source>Your progress record was damaged.  It was kept as %1, and the %2 answers that could be read were kept in a new record.</source>
        <translation>Je voortgang was beschadigd.  Het bestand is bewaard als %1, en de %2 antwoorden die gelezen konden worden staan in een nieuw bestand.</translation>
    </message>
    <message>
        <source>Your progress cannot be recorded now (%1).  The game goes on, and recording starts again when this is mended.</source>
        <translation>Je voortgang kan nu niet worden bewaard (%1).  Het spel gaat door, en het bewaren begint weer als dit is opgelost.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Typ een naam.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Een naam mag hoogstens %1 tekens hebben.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks or other control characters.</source>
        <translation>Een naam mag geen regeleinden of andere stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>There is already a learner called &quot;%1&quot;.</source>
        <translation>Er is al een leerling met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>Your progress record %1 was removed while Vorbly was running.  A new record was started with the answers from now on.</source>
        <translation>Je voortgang %1 is verwijderd terwijl Vorbly open was.  Er is een nieuw bestand begonnen met de antwoorden vanaf nu.</translation>
    </message>
    <message>
        <source>no folder can be written</source>
        <translation>er kan in geen enkele map worden geschreven</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Vandaag:</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Deze week:</translation>
    </message>
    <message>
        <source>Right at the first try, last %1 days:</source>
        <translation>In één keer goed, laatste %1 dagen:</translation>
    </message>
    <message>
        <source>Words most often missed:</source>
        <translation>Woorden die het vaakst fout gingen:</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Woorden die het vaakst fout gingen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getypt</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Save every answer of this learner as a CSV file</source>
        <translation>Alle antwoorden van deze leerling opslaan als CSV-bestand</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Nog geen woorden</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 woord</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 woorden</translation>
    </message>
    <message>
        <source>%1, %2% right at the first try</source>
        <translation>%1, %2% in één keer goed</translation>
    </message>
    <message>
        <source>Your progress could not be exported to %1.  %2</source>
        <translation>Je voortgang kon niet worden geëxporteerd naar %1.  %2</translation>
    </message>
    <message>
        <source>Due for practice</source>
        <translation>Te oefenen</translation>
    </message>
    <message>
        <source>Due for practice:</source>
        <translation>Te oefenen:</translation>
    </message>
    <message>
        <source>Commonest kinds of error:</source>
        <translation>Meest gemaakte fouten:</translation>
    </message>
    <message>
        <source>Commonest kinds of error</source>
        <translation>Meest gemaakte fouten</translation>
    </message>
    <message>
        <source>A letter left out</source>
        <translation>Een letter vergeten</translation>
    </message>
    <message>
        <source>A letter added</source>
        <translation>Een letter te veel</translation>
    </message>
    <message>
        <source>A wrong letter</source>
        <translation>Een verkeerde letter</translation>
    </message>
    <message>
        <source>Two letters swapped</source>
        <translation>Twee letters omgewisseld</translation>
    </message>
    <message>
        <source>A letter doubled</source>
        <translation>Een letter dubbel</translation>
    </message>
    <message>
        <source>A double letter written once</source>
        <translation>Een dubbele letter maar één keer geschreven</translation>
    </message>
    <message>
        <source>%1 today, %2 this week</source>
        <translation>%1 vandaag, %2 deze week</translation>
    </message>
    <message>
        <source>%1: %2 (%3, typed &quot;%4&quot;)</source>
        <translation>%1: %2 (%3, getypt ‘%4’)</translation>
    </message>
    <message>
        <source>None recorded yet</source>
        <translation>Nog geen</translation>
    </message>
    <message>
        <source>Misses that sounded like the word: %1</source>
        <translation>Fouten met dezelfde klank: %1</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Go to Website</source>
        <translation>Naar de website</translation>
    </message>
</context>
<context>
    <name>SchoolConnection</name>
    <message>
        <source>The service name cannot contain a semicolon.</source>
        <translation>De servicenaam mag geen puntkomma bevatten.</translation>
    </message>
    <message>
        <source>The root certificate&apos;s file name cannot contain a semicolon.</source>
        <translation>De bestandsnaam van het basiscertificaat mag geen puntkomma bevatten.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>De poort moet een getal van 1 tot 65535 zijn.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the login. Check the user in File &gt; School... and the password in the .pgpass file (mode 0600) or the service file.</source>
        <translation>De server van de school weigerde de aanmelding. Controleer de gebruiker in Bestand &gt; School... en het wachtwoord in het bestand .pgpass (modus 0600) of in het servicebestand.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not offer TLS, which the root certificate in File &gt; School... asks for. Ask the administrator.</source>
        <translation>De server van de school biedt geen TLS, wat het basiscertificaat in Bestand &gt; School... vraagt. Vraag het de beheerder.</translation>
    </message>
    <message>
        <source>The school&apos;s server could not be trusted: its certificate does not match the root certificate or the server&apos;s name.

%1</source>
        <translation>De server van de school is niet te vertrouwen: zijn certificaat past niet bij het basiscertificaat of bij de naam van de server.

%1</translation>
    </message>
    <message>
        <source>Could not connect to the school&apos;s server:

%1</source>
        <translation>Kan geen verbinding maken met de server van de school:

%1</translation>
    </message>
</context>
<context>
    <name>SchoolDialog</name>
    <message>
        <source>Test connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Leave school</source>
        <translation>School verlaten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>School</source>
        <translation>School</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Servicenaam:</translation>
    </message>
    <message>
        <source>Root certificate file:</source>
        <translation>Bestand van het basiscertificaat:</translation>
    </message>
    <message>
        <source>Vorbly never keeps a password. The server&apos;s password is read from the file .pgpass in your home folder (mode 0600) or from your service file.</source>
        <translation>Vorbly bewaart nooit een wachtwoord. Het wachtwoord van de server wordt gelezen uit het bestand .pgpass in je persoonlijke map (modus 0600) of uit je servicebestand.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testresultaat</translation>
    </message>
    <message>
        <source>The school&apos;s server took the login.</source>
        <translation>De server van de school heeft de aanmelding aangenomen.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Deze computer mist het PostgreSQL-stuurprogramma van Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Trying the school&apos;s server...</source>
        <translation>De server van de school wordt geprobeerd...</translation>
    </message>
    <message>
        <source>Give the user the school gave you, or a service name.</source>
        <translation>Geef de gebruiker op die je van de school kreeg, of een servicenaam.</translation>
    </message>
    <message>
        <source>The school&apos;s settings could not be saved: %1</source>
        <translation>De instellingen van de school konden niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSchema</name>
    <message>
        <source>The school&apos;s database needs an update. Ask the administrator to run tools/school-server.sh upgrade.</source>
        <translation>De database van de school moet worden bijgewerkt. Vraag de beheerder om tools/school-server.sh upgrade uit te voeren.</translation>
    </message>
    <message>
        <source>The school&apos;s database is newer than this Vorbly. Ask for a newer Vorbly.</source>
        <translation>De database van de school is nieuwer dan deze Vorbly. Vraag om een nieuwere Vorbly.</translation>
    </message>
    <message>
        <source>This database is not a Vorbly school&apos;s database. Check the database in File &gt; School...</source>
        <translation>Deze database is geen schooldatabase van Vorbly. Controleer de database in Bestand &gt; School...</translation>
    </message>
    <message>
        <source>This login is neither a learner nor a teacher of the school. Ask the administrator.</source>
        <translation>Deze aanmelding is geen leerling en geen leraar van de school. Vraag het de beheerder.</translation>
    </message>
    <message>
        <source>Could not read the school&apos;s database: %1</source>
        <translation>Kan de database van de school niet lezen: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 kan niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Zelftest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is available</source>
        <translation>Vraagt de website van de maker of er een nieuwere versie is</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech voice could be started, so the words cannot be spoken.</source>
        <translation>Er kon geen stem worden gestart, dus de woorden kunnen niet worden uitgesproken.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; could not be started, so the words cannot be spoken.</source>
        <translation>De spraakmotor ‘%1’ kon niet worden gestart, dus de woorden kunnen niet worden uitgesproken.</translation>
    </message>
    <message>
        <source>  To get a voice, install the packages libflite1 and espeak-ng-data, or speech-dispatcher and speech-dispatcher-espeak-ng, then start Vorbly again.</source>
        <translation>  Installeer voor een stem de pakketten libflite1 en espeak-ng-data, of speech-dispatcher en speech-dispatcher-espeak-ng, en start Vorbly opnieuw.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; stopped working, so another voice says the words from now on.</source>
        <translation>De spraakmotor ‘%1’ werkt niet meer, dus vanaf nu zegt een andere stem de woorden.</translation>
    </message>
</context>
<context>
    <name>SpeechSettingsDialog</name>
    <message>
        <source>The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here applies when it is not set.</source>
        <translation>De omgevingsvariabele VORBLY_SPEECH_ENGINE kiest de spraakmotor; de keuze hier geldt als die niet is ingesteld.</translation>
    </message>
    <message>
        <source>The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here applies when it is not set.</source>
        <translation>De omgevingsvariabele VORBLY_SPEECH_VOICE kiest de stem; de keuze hier geldt als die niet is ingesteld.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>Looking for the voices on this computer...</source>
        <translation>Zoeken naar de stemmen op deze computer...</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Spraakmotor</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Luisteren</translation>
    </message>
    <message>
        <source>Try the engine</source>
        <translation>Naar de spraakmotor luisteren</translation>
    </message>
    <message>
        <source>Try the voice</source>
        <translation>Naar de stem luisteren</translation>
    </message>
    <message>
        <source>Speaking rate</source>
        <translation>Spreeksnelheid</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langzaam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snel</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Spraakmotor:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stem:</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Spreeksnelheid:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Your speech settings could not be saved to %1.  %2</source>
        <translation>Je spraakinstellingen konden niet worden opgeslagen in %1.  %2</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Zoals het systeem</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Taal van het programma:</translation>
    </message>
    <message>
        <source>Your choice of language could not be saved to %1.  %2</source>
        <translation>Je taalkeuze kon niet worden bewaard in %1.  %2</translation>
    </message>
    <message>
        <source>The new language shows the next time Vorbly starts.</source>
        <translation>De nieuwe taal verschijnt als je Vorbly opnieuw start.</translation>
    </message>
    <message>
        <source>Type the word once after it is shown</source>
        <translation>Het woord één keer overtypen nadat het is getoond</translation>
    </message>
    <message>
        <source>Show letters already right</source>
        <translation>Letters tonen die al goed zijn</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a link to another file, which Vorbly does not follow.</source>
        <translation>Het is een koppeling naar een ander bestand, die Vorbly niet volgt.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Het bestand kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Het bestand is te groot.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Het bestand kan niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Het is geen tekstbestand.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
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
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Stopt het zoeken naar updates</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Deze versie is actueel.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Je gebruikt de nieuwste versie. Er is geen update.</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>The file is larger than %1 MB, more than a word list can hold.</source>
        <translation>Het bestand is groter dan %1 MB, meer dan een woordenlijst kan bevatten.</translation>
    </message>
</context>
<context>
    <name>WordListWindow</name>
    <message>
        <source>Word Maintenance</source>
        <translation>Woorden beheren</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>New Word List</source>
        <translation>Nieuwe woordenlijst</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Aantal woorden:</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Gekozen woord verwijderen</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Nieuw woord</translation>
    </message>
    <message>
        <source>Use Default Word Set</source>
        <translation>Standaardlijst gebruiken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Gebruikte woordenlijst</translation>
    </message>
    <message>
        <source>Language of the word list</source>
        <translation>Taal van de woordenlijst</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nieuwe lijst...</translation>
    </message>
    <message>
        <source>Rename List...</source>
        <translation>Lijst hernoemen...</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Lijst verwijderen</translation>
    </message>
    <message>
        <source>Import List...</source>
        <translation>Lijst importeren...</translation>
    </message>
    <message>
        <source>Word list:</source>
        <translation>Woordenlijst:</translation>
    </message>
    <message>
        <source>Rename Word List</source>
        <translation>Woordenlijst hernoemen</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; and its words will be deleted.</source>
        <translation>De woordenlijst ‘%1’ en de woorden erin worden verwijderd.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Kies een tekstbestand</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Laatste kans – ik ga de lijst leegmaken!</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Your word list could not be read from %1.  %2  The default word set is used for now, and the file is kept as it is until you change the word list.</source>
        <translation>Je woordenlijst kon niet worden gelezen uit %1.  %2  Voorlopig worden de standaardwoorden gebruikt, en het bestand blijft zoals het is tot je de woordenlijst verandert.</translation>
    </message>
    <message>
        <source>the words after its first empty line were not read</source>
        <translation>de woorden na de eerste lege regel zijn niet gelezen</translation>
    </message>
    <message>
        <source>%1 longer than %2 letters left out</source>
        <translation>%1 langer dan %2 letters weggelaten</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>een woord</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 woorden</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 were read as Latin-1</source>
        <translation>regels die geen UTF-8 zijn, zijn als Latin-1 gelezen</translation>
    </message>
    <message>
        <source>it was read as UTF-16</source>
        <translation>hij is als UTF-16 gelezen</translation>
    </message>
    <message>
        <source>Your word list %1 was read with changes: %2.  The file is kept as it is until you change the word list.</source>
        <translation>Je woordenlijst %1 is met wijzigingen gelezen: %2.  Het bestand blijft zoals het is tot je de woordenlijst verandert.</translation>
    </message>
    <message>
        <source>The index of your word lists could not be read from %1.  Every word list found in the folder is shown, under a name of its own, and the index is kept as it is until you change the word lists.</source>
        <translation>Het overzicht van je woordenlijsten kon niet worden gelezen uit %1.  Elke woordenlijst in de map wordt getoond onder een eigen naam, en het overzicht blijft zoals het is tot je de woordenlijsten verandert.</translation>
    </message>
    <message>
        <source>Your word lists could not be saved to %1.  %2</source>
        <translation>Je woordenlijsten konden niet worden opgeslagen in %1.  %2</translation>
    </message>
    <message>
        <source>The file %1 is kept as %2.</source>
        <translation>Het bestand %1 is bewaard als %2.</translation>
    </message>
    <message>
        <source>Your word list could not be saved to %1.  %2</source>
        <translation>Je woordenlijst kon niet worden opgeslagen in %1.  %2</translation>
    </message>
    <message>
        <source>Words must have at least three letters.</source>
        <translation>Woorden moeten minstens drie letters hebben.</translation>
    </message>
    <message>
        <source>Words can have at most %1 letters.</source>
        <translation>Woorden mogen hoogstens %1 letters hebben.</translation>
    </message>
    <message>
        <source>Words cannot contain line breaks.</source>
        <translation>Woorden mogen geen regeleinden bevatten.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.  %2  Your word list has not been changed.</source>
        <translation>Het bestand %1 kon niet worden geladen.  %2  Je woordenlijst is niet veranderd.</translation>
    </message>
    <message>
        <source>Words shorter than three letters have been removed.</source>
        <translation>Woorden korter dan drie letters zijn verwijderd.</translation>
    </message>
    <message>
        <source>Words longer than %1 letters have been left out.</source>
        <translation>Woorden langer dan %1 letters zijn weggelaten.</translation>
    </message>
    <message>
        <source>Because you have no words in your list, the Default Dictionary will be used.</source>
        <translation>Je lijst heeft geen woorden, dus de standaardwoorden worden gebruikt.</translation>
    </message>
    <message>
        <source>No three letter words found.  Some will be added.</source>
        <translation>Geen woorden van drie letters gevonden.  Er worden er een paar toegevoegd.</translation>
    </message>
    <message>
        <source>There is already a word list named &quot;%1&quot;.  Choose another name.</source>
        <translation>Er is al een woordenlijst met de naam ‘%1’.  Kies een andere naam.</translation>
    </message>
    <message>
        <source>The word list in use could not be saved, so it stays in use.  &quot;Save File&quot; keeps its words in a file of your choice.</source>
        <translation>De gebruikte woordenlijst kon niet worden opgeslagen, dus hij blijft in gebruik.  ‘Opslaan’ bewaart de woorden in een bestand naar keuze.</translation>
    </message>
    <message>
        <source>Words cannot contain tabs.</source>
        <translation>Woorden mogen geen tab bevatten.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is from your teacher and cannot be changed.  Choose one of your own word lists to make changes.</source>
        <translation>De woordenlijst ‘%1’ is van je leraar en kan niet worden gewijzigd.  Kies een van je eigen woordenlijsten om iets te wijzigen.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s word list &quot;%1&quot; is no longer there.  Your word list &quot;%2&quot; is used in its place.</source>
        <translation>De woordenlijst ‘%1’ van je leraar is er niet meer.  Je woordenlijst ‘%2’ wordt in plaats daarvan gebruikt.</translation>
    </message>
</context>
</TS>
