<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Developed by
Tobias Wrenfield

Sr. Beta Tester
Marta Kowalczyk</source>
        <translation>Creato da
Tobias Wrenfield

Beta tester
Marta Kowalczyk</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Scrivi all’autore</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visita il sito</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Scrive un’e-mail all’autore nel tuo programma di posta</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in your web browser</source>
        <translation>Apre il sito del produttore nel tuo browser</translation>
    </message>
</context>
<context>
    <name>AccuracyChart</name>
    <message>
        <source>First-try accuracy by day</source>
        <translation>Giuste al primo tentativo, per giorno</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>From %1 to %2: %3</source>
        <translation>Dal %1 al %2: %3</translation>
    </message>
</context>
<context>
    <name>AnswerSender</name>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>A questo computer manca il driver PostgreSQL di Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The school&apos;s server did not take the answers:

%1</source>
        <translation>Il server della scuola non ha accettato le risposte:

%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached.  Your answers are kept on this computer and sent later.</source>
        <translation>Il server della scuola non è raggiungibile.  Le tue risposte restano su questo computer e verranno inviate più tardi.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Your progress record could not be read.  It was kept as %1, and a new record was started.</source>
        <translation>Non è stato possibile leggere il tuo registro dei progressi.  È stato conservato come %1 ed è stato iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record.  It is kept in %1 and will be added at the next start.</source>
        <translation>Non è stato possibile aggiungere 1 risposta al tuo registro dei progressi.  È conservata in %1 e sarà aggiunta al prossimo avvio.</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record.  They are kept in %2 and will be added at the next start.</source>
        <translation>Non è stato possibile aggiungere %1 risposte al tuo registro dei progressi.  Sono conservate in %2 e saranno aggiunte al prossimo avvio.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record, nor kept aside (%1).</source>
        <translation>Non è stato possibile aggiungere 1 risposta al tuo registro dei progressi né metterla da parte (%1).</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record, nor kept aside (%2).</source>
        <translation>Non è stato possibile aggiungere %1 risposte al tuo registro dei progressi né metterle da parte (%2).</translation>
    </message>
</context>
<context>
    <name>AttemptView</name>
    <message>
        <source>The word shown, with your last attempt under it</source>
        <translation>La parola mostrata, con il tuo ultimo tentativo sotto</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>The school&apos;s database cannot be read: %1</source>
        <translation>Il database della scuola non può essere letto: %1</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’esportazione è stata interrotta.</translation>
    </message>
    <message>
        <source>A list handed out may hold at most %1 words.</source>
        <translation>Una lista consegnata può contenere al massimo %1 parole.</translation>
    </message>
    <message>
        <source>The list has no words to hand out.</source>
        <translation>La lista non ha parole da consegnare.</translation>
    </message>
    <message>
        <source>The list has no name.</source>
        <translation>La lista non ha un nome.</translation>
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
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Learners:</source>
        <translation>Alunni:</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Words this week</source>
        <translation>Parole questa settimana</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Giuste al primo tentativo</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Words most often missed, last %1 days:</source>
        <translation>Parole sbagliate più spesso, ultimi %1 giorni:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitato</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Parole sbagliate più spesso</translation>
    </message>
    <message>
        <source>Hand Out a List...</source>
        <translation>Consegna una lista...</translation>
    </message>
    <message>
        <source>Give one of your word lists to a class</source>
        <translation>Dare una delle tue liste di parole a una classe</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Save every answer of this class as a CSV file</source>
        <translation>Salva ogni risposta di questa classe in un file CSV</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Oggi %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ieri %1</translation>
    </message>
    <message>
        <source>Reading your classes...</source>
        <translation>Lettura delle tue classi...</translation>
    </message>
    <message>
        <source>You have no classes.</source>
        <translation>Non hai classi.</translation>
    </message>
    <message>
        <source>Reading the class...</source>
        <translation>Lettura della classe...</translation>
    </message>
    <message>
        <source>The class has no learners.</source>
        <translation>La classe non ha alunni.</translation>
    </message>
    <message>
        <source>The class could not be exported to %1.  %2</source>
        <translation>Non è stato possibile esportare la classe in %1.  %2</translation>
    </message>
    <message>
        <source>You have no word lists to hand out.</source>
        <translation>Non hai liste di parole da consegnare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed out to %2.</source>
        <translation>«%1» è stata consegnata a %2.</translation>
    </message>
    <message>
        <source>The list could not be handed out.  %1</source>
        <translation>Non è stato possibile consegnare la lista.  %1</translation>
    </message>
</context>
<context>
    <name>ClassWorker</name>
    <message>
        <source>The program is closing.</source>
        <translation>Il programma si sta chiudendo.</translation>
    </message>
    <message>
        <source>The classes cannot be read.  %1</source>
        <translation>Le classi non possono essere lette.  %1</translation>
    </message>
    <message>
        <source>The class cannot be read.  %1</source>
        <translation>La classe non può essere letta.  %1</translation>
    </message>
</context>
<context>
    <name>Feed</name>
    <message>
        <source>New version available!</source>
        <translation>Nuova versione disponibile!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>È disponibile la versione %1. (Stai usando la versione %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Questo aggiornamento è gratuito. Vuoi scaricarlo ora (con il tuo browser)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Questo aggiornamento è a pagamento. Vuoi scaricare la versione di prova (con il tuo browser)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Si è verificato un errore di comunicazione con il sito. Riprova più tardi. (Codice: %1)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no missed words to practise.  &quot;New Word&quot; asks words from your list.</source>
        <translation>Non ci sono parole sbagliate da ripassare.  «Nuova parola» chiede parole della tua lista.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.  %2</source>
        <translation>Non è stato possibile salvare le tue impostazioni in %1.  %2</translation>
    </message>
    <message>
        <source>There are no words in your Maintenance Dictionary.  Use the Maintenance window to load the default word list, add words or load a word file.</source>
        <translation>La tua lista di parole è vuota.  Nella finestra «Gestione parole» carica la lista predefinita, aggiungi parole o carica un file di parole.</translation>
    </message>
    <message>
        <source>Not enough words at this level of difficulty.  I will reduce difficulty.</source>
        <translation>Non ci sono abbastanza parole a questo livello.  Passo a un livello più facile.</translation>
    </message>
    <message>
        <source>There are no words of this level of difficulty in your word list.  Choose another level, or add words in the Maintenance window.</source>
        <translation>La tua lista non ha parole di questo livello.  Scegli un altro livello o aggiungi parole nella finestra «Gestione parole».</translation>
    </message>
    <message>
        <source>That word sounds the same, but it is another word.  Listen to the word in a sentence, and try again.</source>
        <translation>Questa parola suona uguale, ma è un’altra parola.  Ascolta la parola in una frase e riprova.</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out a List</source>
        <translation>Consegna una lista</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Lista di parole:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Entro il:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Hand Out</source>
        <translation>Consegna</translation>
    </message>
</context>
<context>
    <name>HandedLists</name>
    <message>
        <source>List %1</source>
        <translation>Elenco %1</translation>
    </message>
    <message>
        <source>%1 (from your teacher)</source>
        <translation>%1 (dal tuo insegnante)</translation>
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
        <translation>Non è stato possibile stampare la guida.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>How to play Vorbly; you may edit the text before you print it</source>
        <translation>Come si gioca a Vorbly; puoi modificare il testo prima di stamparlo</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English (US)</source>
        <translation>Inglese (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Inglese (Regno Unito)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
</context>
<context>
    <name>LearnersDialog</name>
    <message>
        <source>Learners</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Play as the selected learner</source>
        <translation>Gioca come l’alunno scelto</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Add a learner</source>
        <translation>Aggiungi un alunno</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Rename the selected learner</source>
        <translation>Rinomina l’alunno scelto</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Elimina...</translation>
    </message>
    <message>
        <source>Delete the selected learner and their answers</source>
        <translation>Elimina l’alunno scelto e le sue risposte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Aggiungi alunno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Rinomina alunno</translation>
    </message>
    <message>
        <source>%1 is the only learner and cannot be deleted.  Add another learner first.</source>
        <translation>%1 è l’unico alunno e non può essere eliminato.  Aggiungi prima un altro alunno.</translation>
    </message>
    <message>
        <source>Delete %1 and everything recorded for them?</source>
        <translation>Eliminare %1 e tutto ciò che è stato registrato per questo alunno?</translation>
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
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Difficilissimo</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your spelling</source>
        <translation>Come lo scrivi</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nuova parola</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Level of Difficulty</source>
        <translation>Livello di difficoltà</translation>
    </message>
    <message>
        <source>Words of up to three letters</source>
        <translation>Parole fino a tre lettere</translation>
    </message>
    <message>
        <source>Words of four to six letters</source>
        <translation>Parole da quattro a sei lettere</translation>
    </message>
    <message>
        <source>Words of seven to nine letters</source>
        <translation>Parole da sette a nove lettere</translation>
    </message>
    <message>
        <source>Words of ten letters or more</source>
        <translation>Parole di dieci lettere o più</translation>
    </message>
    <message>
        <source>Words of any length</source>
        <translation>Parole di ogni lunghezza</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostra parola</translation>
    </message>
    <message>
        <source>Support Quillet</source>
        <translation>Sostieni Quillet</translation>
    </message>
    <message>
        <source>Type the word you heard, then press Enter</source>
        <translation>Scrivi la parola che hai sentito, poi premi Invio</translation>
    </message>
    <message>
        <source>Hear a new word to spell (Ctrl+N)</source>
        <translation>Ascolta una nuova parola da scrivere (Ctrl+N)</translation>
    </message>
    <message>
        <source>Check your spelling</source>
        <translation>Verifica come hai scritto</translation>
    </message>
    <message>
        <source>How long the new words are</source>
        <translation>Quanto sono lunghe le nuove parole</translation>
    </message>
    <message>
        <source>Hear the word again (Ctrl+A)</source>
        <translation>Ascolta di nuovo la parola (Ctrl+A)</translation>
    </message>
    <message>
        <source>Show the word for three seconds (Ctrl+S)</source>
        <translation>Mostra la parola per tre secondi (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open Quillet&apos;s order page in your web browser</source>
        <translation>Apri la pagina degli ordini di Quillet nel tuo browser</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>The letters you have right so far</source>
        <translation>Le lettere che hai già giuste</translation>
    </message>
    <message>
        <source>Now type it once.</source>
        <translation>Ora scrivila una volta.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Stampa la guida</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progressi...</translation>
    </message>
    <message>
        <source>Learners...</source>
        <translation>Alunni...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona tutt&amp;o</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nuova parola</translation>
    </message>
    <message>
        <source>Say it Again</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Say It Slowly</source>
        <translation>Ripeti lentamente</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostra parola</translation>
    </message>
    <message>
        <source>Practice Missed Words</source>
        <translation>Ripassa le parole sbagliate</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Apri l&apos;elenco di parole</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostra la guida</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Gestione parole</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Vorbly Help</source>
        <translation>Guida di Vorbly</translation>
    </message>
    <message>
        <source>Say It In A Sentence</source>
        <translation>Dillo in una frase</translation>
    </message>
    <message>
        <source>School...</source>
        <translation>Scuola...</translation>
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
        <translation>manca una lettera: %1</translation>
    </message>
    <message>
        <source>letters were left out: %1</source>
        <translation>mancano delle lettere: %1</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 è in più</translation>
    </message>
    <message>
        <source>%1 were added</source>
        <translation>%1 sono in più</translation>
    </message>
    <message>
        <source>%1 and %2 were swapped</source>
        <translation>%1 e %2 sono scambiate</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 è diventato %2</translation>
    </message>
    <message>
        <source>you wrote %1</source>
        <translation>hai scritto %1</translation>
    </message>
    <message>
        <source>you wrote %1: %2</source>
        <translation>hai scritto %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The progress record cannot be read.</source>
        <translation>Non è possibile leggere il registro dei progressi.</translation>
    </message>
    <message>
        <source>There is no such learner.</source>
        <translation>Questo alunno non esiste.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’esportazione è stata interrotta.</translation>
    </message>
    <message>
        <source>the record is not there</source>
        <translation>il registro non c’è</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>il programma si sta chiudendo</translation>
    </message>
    <message>
        <source>The progress record cannot be opened.</source>
        <translation>Non è possibile aprire il registro dei progressi.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>non è possibile creare la cartella %1</translation>
    </message>
    <message>
        <source>A file beside your progress record belonged to another database.  It was kept as %1.</source>
        <translation>Un file accanto al tuo registro dei progressi apparteneva a un altro database.  È stato conservato come %1.</translation>
    </message>
    <message>
        <source>the database cannot be put in WAL mode</source>
        <translation>il database non può passare in modalità WAL</translation>
    </message>
    <message>
        <source>the record vanished while it was opened</source>
        <translation>il registro è scomparso mentre veniva aperto</translation>
    </message>
    <message>
        <source>the record was made by a newer version of Vorbly</source>
        <translation>il registro è di una versione più recente di Vorbly</translation>
    </message>
    <message>
        <source>no copy of the damaged record can be kept</source>
        <translation>non è possibile conservare una copia del registro danneggiato</translation>
    </message>
    <message>
        <source>the recovered record cannot be put in place</source>
        <translation>non è possibile rimettere al suo posto il registro recuperato</translation>
    </message>
    <message>
        <source>Your progress record was damaged.  It was kept as %1, and the %2 answers that could be read were kept in a new record.</source>
        <translation>Il tuo registro dei progressi era danneggiato.  È stato conservato come %1, e le %2 risposte leggibili sono in un nuovo registro.</translation>
    </message>
    <message>
        <source>Your progress cannot be recorded now (%1).  The game goes on, and recording starts again when this is mended.</source>
        <translation>Ora non è possibile registrare i tuoi progressi (%1).  Il gioco continua, e la registrazione riprenderà quando il problema sarà risolto.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Scrivi un nome.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nome può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks or other control characters.</source>
        <translation>Un nome non può contenere a capo o altri caratteri di controllo.</translation>
    </message>
    <message>
        <source>There is already a learner called &quot;%1&quot;.</source>
        <translation>C’è già un alunno di nome «%1».</translation>
    </message>
    <message>
        <source>Your progress record %1 was removed while Vorbly was running.  A new record was started with the answers from now on.</source>
        <translation>Il tuo registro dei progressi %1 è stato eliminato mentre Vorbly era aperto.  È stato iniziato un nuovo registro con le risposte da adesso in poi.</translation>
    </message>
    <message>
        <source>no folder can be written</source>
        <translation>non è possibile scrivere in nessuna cartella</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Oggi:</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Questa settimana:</translation>
    </message>
    <message>
        <source>Right at the first try, last %1 days:</source>
        <translation>Giuste al primo tentativo, ultimi %1 giorni:</translation>
    </message>
    <message>
        <source>Words most often missed:</source>
        <translation>Parole sbagliate più spesso:</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Parole sbagliate più spesso</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Scritto</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Save every answer of this learner as a CSV file</source>
        <translation>Salva tutte le risposte di questo alunno in un file CSV</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Ancora nessuna parola</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 parola</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 parole</translation>
    </message>
    <message>
        <source>%1, %2% right at the first try</source>
        <translation>%1, %2% giuste al primo tentativo</translation>
    </message>
    <message>
        <source>Your progress could not be exported to %1.  %2</source>
        <translation>Non è stato possibile esportare i tuoi progressi in %1.  %2</translation>
    </message>
    <message>
        <source>Due for practice</source>
        <translation>Da ripassare</translation>
    </message>
    <message>
        <source>Due for practice:</source>
        <translation>Da ripassare:</translation>
    </message>
    <message>
        <source>Commonest kinds of error:</source>
        <translation>Errori più frequenti:</translation>
    </message>
    <message>
        <source>Commonest kinds of error</source>
        <translation>Errori più frequenti</translation>
    </message>
    <message>
        <source>A letter left out</source>
        <translation>Una lettera dimenticata</translation>
    </message>
    <message>
        <source>A letter added</source>
        <translation>Una lettera in più</translation>
    </message>
    <message>
        <source>A wrong letter</source>
        <translation>Una lettera sbagliata</translation>
    </message>
    <message>
        <source>Two letters swapped</source>
        <translation>Due lettere scambiate</translation>
    </message>
    <message>
        <source>A letter doubled</source>
        <translation>Una lettera raddoppiata</translation>
    </message>
    <message>
        <source>A double letter written once</source>
        <translation>Una doppia scritta una volta sola</translation>
    </message>
    <message>
        <source>%1 today, %2 this week</source>
        <translation>%1 oggi, %2 questa settimana</translation>
    </message>
    <message>
        <source>%1: %2 (%3, typed &quot;%4&quot;)</source>
        <translation>%1: %2 (%3, scritto «%4»)</translation>
    </message>
    <message>
        <source>None recorded yet</source>
        <translation>Ancora nessuno</translation>
    </message>
    <message>
        <source>Misses that sounded like the word: %1</source>
        <translation>Errori con lo stesso suono: %1</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Go to Website</source>
        <translation>Vai al sito</translation>
    </message>
</context>
<context>
    <name>SchoolConnection</name>
    <message>
        <source>The service name cannot contain a semicolon.</source>
        <translation>Il nome del servizio non può contenere il punto e virgola.</translation>
    </message>
    <message>
        <source>The root certificate&apos;s file name cannot contain a semicolon.</source>
        <translation>Il nome del file del certificato radice non può contenere il punto e virgola.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>La porta deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the login. Check the user in File &gt; School... and the password in the .pgpass file (mode 0600) or the service file.</source>
        <translation>Il server della scuola ha rifiutato l’accesso. Controlla l’utente in File &gt; Scuola... e la password nel file .pgpass (modo 0600) o nel file del servizio.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not offer TLS, which the root certificate in File &gt; School... asks for. Ask the administrator.</source>
        <translation>Il server della scuola non offre TLS, che il certificato radice in File &gt; Scuola... richiede. Chiedi all’amministratore.</translation>
    </message>
    <message>
        <source>The school&apos;s server could not be trusted: its certificate does not match the root certificate or the server&apos;s name.

%1</source>
        <translation>Il server della scuola non è affidabile: il suo certificato non corrisponde al certificato radice o al nome del server.

%1</translation>
    </message>
    <message>
        <source>Could not connect to the school&apos;s server:

%1</source>
        <translation>Impossibile collegarsi al server della scuola:

%1</translation>
    </message>
</context>
<context>
    <name>SchoolDialog</name>
    <message>
        <source>Test connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>Leave school</source>
        <translation>Lascia la scuola</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Scuola</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Nome del servizio:</translation>
    </message>
    <message>
        <source>Root certificate file:</source>
        <translation>File del certificato radice:</translation>
    </message>
    <message>
        <source>Vorbly never keeps a password. The server&apos;s password is read from the file .pgpass in your home folder (mode 0600) or from your service file.</source>
        <translation>Vorbly non conserva mai una password. La password del server viene letta dal file .pgpass nella tua cartella personale (modo 0600) o dal tuo file dei servizi.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Risultato della prova</translation>
    </message>
    <message>
        <source>The school&apos;s server took the login.</source>
        <translation>Il server della scuola ha accettato l&apos;accesso.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>A questo computer manca il driver PostgreSQL di Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Trying the school&apos;s server...</source>
        <translation>Prova del server della scuola...</translation>
    </message>
    <message>
        <source>Give the user the school gave you, or a service name.</source>
        <translation>Indica l&apos;utente che ti ha dato la scuola, o un nome di servizio.</translation>
    </message>
    <message>
        <source>The school&apos;s settings could not be saved: %1</source>
        <translation>Non è stato possibile salvare le impostazioni della scuola: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSchema</name>
    <message>
        <source>The school&apos;s database needs an update. Ask the administrator to run tools/school-server.sh upgrade.</source>
        <translation>Il database della scuola va aggiornato. Chiedi all’amministratore di eseguire tools/school-server.sh upgrade.</translation>
    </message>
    <message>
        <source>The school&apos;s database is newer than this Vorbly. Ask for a newer Vorbly.</source>
        <translation>Il database della scuola è più recente di questo Vorbly. Chiedi un Vorbly più recente.</translation>
    </message>
    <message>
        <source>This database is not a Vorbly school&apos;s database. Check the database in File &gt; School...</source>
        <translation>Questo database non è di una scuola Vorbly. Controlla il database in File &gt; Scuola...</translation>
    </message>
    <message>
        <source>This login is neither a learner nor a teacher of the school. Ask the administrator.</source>
        <translation>Questo accesso non è né di un alunno né di un insegnante della scuola. Chiedi all’amministratore.</translation>
    </message>
    <message>
        <source>Could not read the school&apos;s database: %1</source>
        <translation>Impossibile leggere il database della scuola: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Non è possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>Non è possibile rimuovere %1.</translation>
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
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is available</source>
        <translation>Chiede al sito del produttore se c’è una versione più recente</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech voice could be started, so the words cannot be spoken.</source>
        <translation>Non è stato possibile avviare nessuna voce, quindi le parole non possono essere pronunciate.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; could not be started, so the words cannot be spoken.</source>
        <translation>Non è stato possibile avviare il motore vocale «%1», quindi le parole non possono essere pronunciate.</translation>
    </message>
    <message>
        <source>  To get a voice, install the packages libflite1 and espeak-ng-data, or speech-dispatcher and speech-dispatcher-espeak-ng, then start Vorbly again.</source>
        <translation>  Per avere una voce, installa i pacchetti libflite1 ed espeak-ng-data, oppure speech-dispatcher e speech-dispatcher-espeak-ng, poi riavvia Vorbly.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; stopped working, so another voice says the words from now on.</source>
        <translation>Il motore vocale «%1» ha smesso di funzionare, quindi da ora un’altra voce dice le parole.</translation>
    </message>
</context>
<context>
    <name>SpeechSettingsDialog</name>
    <message>
        <source>The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here applies when it is not set.</source>
        <translation>La variabile d’ambiente VORBLY_SPEECH_ENGINE sceglie il motore; la scelta fatta qui vale quando non è impostata.</translation>
    </message>
    <message>
        <source>The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here applies when it is not set.</source>
        <translation>La variabile d’ambiente VORBLY_SPEECH_VOICE sceglie la voce; la scelta fatta qui vale quando non è impostata.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Looking for the voices on this computer...</source>
        <translation>Ricerca delle voci su questo computer...</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Try the engine</source>
        <translation>Prova il motore</translation>
    </message>
    <message>
        <source>Try the voice</source>
        <translation>Prova la voce</translation>
    </message>
    <message>
        <source>Speaking rate</source>
        <translation>Velocità della voce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lento</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Motore:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voce:</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Velocità della voce:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Your speech settings could not be saved to %1.  %2</source>
        <translation>Non è stato possibile salvare le tue impostazioni della voce in %1.  %2</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Lingua del programma:</translation>
    </message>
    <message>
        <source>Your choice of language could not be saved to %1.  %2</source>
        <translation>Non è stato possibile salvare la lingua scelta in %1.  %2</translation>
    </message>
    <message>
        <source>The new language shows the next time Vorbly starts.</source>
        <translation>La nuova lingua apparirà al prossimo avvio di Vorbly.</translation>
    </message>
    <message>
        <source>Type the word once after it is shown</source>
        <translation>Scrivere la parola una volta dopo averla vista</translation>
    </message>
    <message>
        <source>Show letters already right</source>
        <translation>Mostrare le lettere già giuste</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a link to another file, which Vorbly does not follow.</source>
        <translation>È un collegamento a un altro file, che Vorbly non segue.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Non è possibile aprire il file (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Non è possibile leggere il file.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Non è possibile leggere il file (%1).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Non è un file di testo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Non è possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ricerca di aggiornamenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Interrompe la ricerca di aggiornamenti</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Questa versione è aggiornata.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Stai usando la versione attuale. Non ci sono aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>The file is larger than %1 MB, more than a word list can hold.</source>
        <translation>Il file supera %1 MB, più di quanto possa contenere una lista di parole.</translation>
    </message>
</context>
<context>
    <name>WordListWindow</name>
    <message>
        <source>Word Maintenance</source>
        <translation>Gestione parole</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>New Word List</source>
        <translation>Nuova lista di parole</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Numero di parole:</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Elimina la parola scelta</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Nuova parola</translation>
    </message>
    <message>
        <source>Use Default Word Set</source>
        <translation>Usa le parole predefinite</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Lista di parole in uso</translation>
    </message>
    <message>
        <source>Language of the word list</source>
        <translation>Lingua della lista di parole</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nuova lista...</translation>
    </message>
    <message>
        <source>Rename List...</source>
        <translation>Rinomina lista...</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Elimina lista</translation>
    </message>
    <message>
        <source>Import List...</source>
        <translation>Importa lista...</translation>
    </message>
    <message>
        <source>Word list:</source>
        <translation>Lista di parole:</translation>
    </message>
    <message>
        <source>Rename Word List</source>
        <translation>Rinomina la lista di parole</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; and its words will be deleted.</source>
        <translation>La lista di parole «%1» e le sue parole saranno eliminate.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Scegli un file di testo</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Ultima possibilità: sto per svuotare la lista!</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Your word list could not be read from %1.  %2  The default word set is used for now, and the file is kept as it is until you change the word list.</source>
        <translation>Non è stato possibile leggere la tua lista di parole da %1.  %2  Per ora si usano le parole predefinite, e il file resta com’è finché non modifichi la lista.</translation>
    </message>
    <message>
        <source>the words after its first empty line were not read</source>
        <translation>le parole dopo la prima riga vuota non sono state lette</translation>
    </message>
    <message>
        <source>%1 longer than %2 letters left out</source>
        <translation>%1 di più di %2 lettere tralasciate</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>una parola</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 parole</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 were read as Latin-1</source>
        <translation>le righe non in UTF-8 sono state lette come Latin-1</translation>
    </message>
    <message>
        <source>it was read as UTF-16</source>
        <translation>è stata letta come UTF-16</translation>
    </message>
    <message>
        <source>Your word list %1 was read with changes: %2.  The file is kept as it is until you change the word list.</source>
        <translation>La tua lista di parole %1 è stata letta con delle modifiche: %2.  Il file resta com’è finché non modifichi la lista.</translation>
    </message>
    <message>
        <source>The index of your word lists could not be read from %1.  Every word list found in the folder is shown, under a name of its own, and the index is kept as it is until you change the word lists.</source>
        <translation>Non è stato possibile leggere l’indice delle tue liste di parole da %1.  Ogni lista trovata nella cartella è mostrata con un nome suo, e l’indice resta com’è finché non modifichi le liste.</translation>
    </message>
    <message>
        <source>Your word lists could not be saved to %1.  %2</source>
        <translation>Non è stato possibile salvare le tue liste di parole in %1.  %2</translation>
    </message>
    <message>
        <source>The file %1 is kept as %2.</source>
        <translation>Il file %1 è conservato come %2.</translation>
    </message>
    <message>
        <source>Your word list could not be saved to %1.  %2</source>
        <translation>Non è stato possibile salvare la tua lista di parole in %1.  %2</translation>
    </message>
    <message>
        <source>Words must have at least three letters.</source>
        <translation>Le parole devono avere almeno tre lettere.</translation>
    </message>
    <message>
        <source>Words can have at most %1 letters.</source>
        <translation>Le parole possono avere al massimo %1 lettere.</translation>
    </message>
    <message>
        <source>Words cannot contain line breaks.</source>
        <translation>Le parole non possono contenere a capo.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.  %2  Your word list has not been changed.</source>
        <translation>Non è stato possibile caricare il file %1.  %2  La tua lista di parole non è cambiata.</translation>
    </message>
    <message>
        <source>Words shorter than three letters have been removed.</source>
        <translation>Le parole con meno di tre lettere sono state tolte.</translation>
    </message>
    <message>
        <source>Words longer than %1 letters have been left out.</source>
        <translation>Le parole con più di %1 lettere sono state tralasciate.</translation>
    </message>
    <message>
        <source>Because you have no words in your list, the Default Dictionary will be used.</source>
        <translation>La tua lista non ha parole, quindi saranno usate le parole predefinite.</translation>
    </message>
    <message>
        <source>No three letter words found.  Some will be added.</source>
        <translation>Nessuna parola di tre lettere trovata.  Ne saranno aggiunte alcune.</translation>
    </message>
    <message>
        <source>There is already a word list named &quot;%1&quot;.  Choose another name.</source>
        <translation>C’è già una lista di parole di nome «%1».  Scegli un altro nome.</translation>
    </message>
    <message>
        <source>The word list in use could not be saved, so it stays in use.  &quot;Save File&quot; keeps its words in a file of your choice.</source>
        <translation>Non è stato possibile salvare la lista di parole in uso, quindi resta in uso.  «Salva file» conserva le sue parole in un file a tua scelta.</translation>
    </message>
    <message>
        <source>Words cannot contain tabs.</source>
        <translation>Le parole non possono contenere tabulazioni.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is from your teacher and cannot be changed.  Choose one of your own word lists to make changes.</source>
        <translation>La lista di parole «%1» è del tuo insegnante e non può essere modificata.  Scegli una delle tue liste di parole per fare modifiche.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s word list &quot;%1&quot; is no longer there.  Your word list &quot;%2&quot; is used in its place.</source>
        <translation>La lista di parole «%1» del tuo insegnante non c’è più.  Al suo posto si usa la tua lista di parole «%2».</translation>
    </message>
</context>
</TS>
