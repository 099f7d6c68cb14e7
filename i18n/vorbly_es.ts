<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Developed by
Tobias Wrenfield

Sr. Beta Tester
Marta Kowalczyk</source>
        <translation>Creado por
Tobias Wrenfield

Probadora beta
Marta Kowalczyk</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar la web</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Escribe un correo al autor en tu programa de correo</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in your web browser</source>
        <translation>Abre la web del fabricante en tu navegador</translation>
    </message>
</context>
<context>
    <name>AccuracyChart</name>
    <message>
        <source>First-try accuracy by day</source>
        <translation>Aciertos al primer intento, por día</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>From %1 to %2: %3</source>
        <translation>Del %1 al %2: %3</translation>
    </message>
</context>
<context>
    <name>AnswerSender</name>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>A este ordenador le falta el controlador PostgreSQL de Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The school&apos;s server did not take the answers:

%1</source>
        <translation>El servidor de la escuela no aceptó las respuestas:

%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached.  Your answers are kept on this computer and sent later.</source>
        <translation>No se puede contactar con el servidor de la escuela.  Tus respuestas se guardan en este ordenador y se enviarán más tarde.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Your progress record could not be read.  It was kept as %1, and a new record was started.</source>
        <translation>No se pudo leer tu registro de progreso.  Se guardó como %1 y se empezó un registro nuevo.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record.  It is kept in %1 and will be added at the next start.</source>
        <translation>No se pudo añadir 1 respuesta a tu registro de progreso.  Se guarda en %1 y se añadirá la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record.  They are kept in %2 and will be added at the next start.</source>
        <translation>No se pudieron añadir %1 respuestas a tu registro de progreso.  Se guardan en %2 y se añadirán la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record, nor kept aside (%1).</source>
        <translation>No se pudo añadir 1 respuesta a tu registro de progreso ni guardarla aparte (%1).</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record, nor kept aside (%2).</source>
        <translation>No se pudieron añadir %1 respuestas a tu registro de progreso ni guardarlas aparte (%2).</translation>
    </message>
</context>
<context>
    <name>AttemptView</name>
    <message>
        <source>The word shown, with your last attempt under it</source>
        <translation>La palabra mostrada, con tu último intento debajo</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>The school&apos;s database cannot be read: %1</source>
        <translation>No se puede leer la base de datos de la escuela: %1</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>La exportación se detuvo.</translation>
    </message>
    <message>
        <source>A list handed out may hold at most %1 words.</source>
        <translation>Una lista repartida puede tener como máximo %1 palabras.</translation>
    </message>
    <message>
        <source>The list has no words to hand out.</source>
        <translation>La lista no tiene palabras para repartir.</translation>
    </message>
    <message>
        <source>The list has no name.</source>
        <translation>La lista no tiene nombre.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Learners:</source>
        <translation>Alumnos:</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Words this week</source>
        <translation>Palabras esta semana</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Bien al primer intento</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última vez que jugó</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Words most often missed, last %1 days:</source>
        <translation>Palabras más falladas, últimos %1 días:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Palabras más falladas</translation>
    </message>
    <message>
        <source>Hand Out a List...</source>
        <translation>Repartir una lista...</translation>
    </message>
    <message>
        <source>Give one of your word lists to a class</source>
        <translation>Dar una de tus listas de palabras a una clase</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save every answer of this class as a CSV file</source>
        <translation>Guardar cada respuesta de esta clase en un archivo CSV</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Hoy %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ayer %1</translation>
    </message>
    <message>
        <source>Reading your classes...</source>
        <translation>Leyendo tus clases...</translation>
    </message>
    <message>
        <source>You have no classes.</source>
        <translation>No tienes clases.</translation>
    </message>
    <message>
        <source>Reading the class...</source>
        <translation>Leyendo la clase...</translation>
    </message>
    <message>
        <source>The class has no learners.</source>
        <translation>La clase no tiene alumnos.</translation>
    </message>
    <message>
        <source>The class could not be exported to %1.  %2</source>
        <translation>No se pudo exportar la clase a %1.  %2</translation>
    </message>
    <message>
        <source>You have no word lists to hand out.</source>
        <translation>No tienes listas de palabras para repartir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed out to %2.</source>
        <translation>«%1» se repartió a %2.</translation>
    </message>
    <message>
        <source>The list could not be handed out.  %1</source>
        <translation>No se pudo repartir la lista.  %1</translation>
    </message>
</context>
<context>
    <name>ClassWorker</name>
    <message>
        <source>The program is closing.</source>
        <translation>El programa se está cerrando.</translation>
    </message>
    <message>
        <source>The classes cannot be read.  %1</source>
        <translation>No se pueden leer las clases.  %1</translation>
    </message>
    <message>
        <source>The class cannot be read.  %1</source>
        <translation>No se puede leer la clase.  %1</translation>
    </message>
</context>
<context>
    <name>Feed</name>
    <message>
        <source>New version available!</source>
        <translation>¡Hay una versión nueva!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Ya está disponible la versión %1. (Usas la versión %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Esta actualización es gratuita. ¿Quieres descargarla ahora (con tu navegador)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Esta actualización es de pago. ¿Quieres descargar la versión de prueba (con tu navegador)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Hubo un error al comunicarse con la web. Inténtalo más tarde. (Código: %1)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no missed words to practise.  &quot;New Word&quot; asks words from your list.</source>
        <translation>No hay palabras falladas que practicar.  «Nueva palabra» pregunta palabras de tu lista.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.  %2</source>
        <translation>No se pudieron guardar tus ajustes en %1.  %2</translation>
    </message>
    <message>
        <source>There are no words in your Maintenance Dictionary.  Use the Maintenance window to load the default word list, add words or load a word file.</source>
        <translation>Tu lista de palabras está vacía.  En la ventana «Administrar palabras», carga la lista predeterminada, añade palabras o carga un archivo de palabras.</translation>
    </message>
    <message>
        <source>Not enough words at this level of difficulty.  I will reduce difficulty.</source>
        <translation>No hay suficientes palabras en este nivel.  Paso a un nivel más fácil.</translation>
    </message>
    <message>
        <source>There are no words of this level of difficulty in your word list.  Choose another level, or add words in the Maintenance window.</source>
        <translation>Tu lista no tiene palabras de este nivel.  Elige otro nivel o añade palabras en la ventana «Administrar palabras».</translation>
    </message>
    <message>
        <source>That word sounds the same, but it is another word.  Listen to the word in a sentence, and try again.</source>
        <translation>Esa palabra suena igual, pero es otra palabra.  Escucha la palabra en una frase y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out a List</source>
        <translation>Repartir una lista</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Lista de palabras:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Fecha límite:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Hand Out</source>
        <translation>Repartir</translation>
    </message>
</context>
<context>
    <name>HandedLists</name>
    <message>
        <source>List %1</source>
        <translation>Lista %1</translation>
    </message>
    <message>
        <source>%1 (from your teacher)</source>
        <translation>%1 (de tu profesor)</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
    <message>
        <source>The help text could not be printed.</source>
        <translation>No se pudo imprimir la ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>How to play Vorbly; you may edit the text before you print it</source>
        <translation>Cómo jugar a Vorbly; puedes cambiar el texto antes de imprimirlo</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
</context>
<context>
    <name>LearnersDialog</name>
    <message>
        <source>Learners</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Play as the selected learner</source>
        <translation>Jugar como el alumno elegido</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Add a learner</source>
        <translation>Añadir un alumno</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Rename the selected learner</source>
        <translation>Cambiar el nombre del alumno elegido</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Delete the selected learner and their answers</source>
        <translation>Eliminar el alumno elegido y sus respuestas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Añadir alumno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Cambiar nombre del alumno</translation>
    </message>
    <message>
        <source>%1 is the only learner and cannot be deleted.  Add another learner first.</source>
        <translation>%1 es el único alumno y no se puede eliminar.  Añade antes otro alumno.</translation>
    </message>
    <message>
        <source>Delete %1 and everything recorded for them?</source>
        <translation>¿Eliminar a %1 y todo lo que se ha guardado de este alumno?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mezclado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your spelling</source>
        <translation>Lo que escribes</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nueva palabra</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Level of Difficulty</source>
        <translation>Nivel de dificultad</translation>
    </message>
    <message>
        <source>Words of up to three letters</source>
        <translation>Palabras de hasta tres letras</translation>
    </message>
    <message>
        <source>Words of four to six letters</source>
        <translation>Palabras de cuatro a seis letras</translation>
    </message>
    <message>
        <source>Words of seven to nine letters</source>
        <translation>Palabras de siete a nueve letras</translation>
    </message>
    <message>
        <source>Words of ten letters or more</source>
        <translation>Palabras de diez letras o más</translation>
    </message>
    <message>
        <source>Words of any length</source>
        <translation>Palabras de cualquier longitud</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostrar palabra</translation>
    </message>
    <message>
        <source>Support Quillet</source>
        <translation>Apoyar a Quillet</translation>
    </message>
    <message>
        <source>Type the word you heard, then press Enter</source>
        <translation>Escribe la palabra que has oído y pulsa Intro</translation>
    </message>
    <message>
        <source>Hear a new word to spell (Ctrl+N)</source>
        <translation>Oír una palabra nueva para escribir (Ctrl+N)</translation>
    </message>
    <message>
        <source>Check your spelling</source>
        <translation>Comprobar lo que has escrito</translation>
    </message>
    <message>
        <source>How long the new words are</source>
        <translation>Lo largas que son las palabras nuevas</translation>
    </message>
    <message>
        <source>Hear the word again (Ctrl+A)</source>
        <translation>Oír la palabra otra vez (Ctrl+A)</translation>
    </message>
    <message>
        <source>Show the word for three seconds (Ctrl+S)</source>
        <translation>Mostrar la palabra durante tres segundos (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open Quillet&apos;s order page in your web browser</source>
        <translation>Abrir la página de pedidos de Quillet en tu navegador</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>The letters you have right so far</source>
        <translation>Las letras que ya tienes bien</translation>
    </message>
    <message>
        <source>Now type it once.</source>
        <translation>Ahora escríbela una vez.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimir ayuda</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progreso...</translation>
    </message>
    <message>
        <source>Learners...</source>
        <translation>Alumnos...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecciona&amp;r todo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nueva palabra</translation>
    </message>
    <message>
        <source>Say it Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Say It Slowly</source>
        <translation>Decir despacio</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostrar palabra</translation>
    </message>
    <message>
        <source>Practice Missed Words</source>
        <translation>Practicar palabras falladas</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Abrir la lista de palabras</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Administrar palabras</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Vorbly Help</source>
        <translation>Ayuda de Vorbly</translation>
    </message>
    <message>
        <source>Say It In A Sentence</source>
        <translation>Decir en una frase</translation>
    </message>
    <message>
        <source>School...</source>
        <translation>Escuela...</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Clase...</translation>
    </message>
</context>
<context>
    <name>Misspelling</name>
    <message>
        <source>a letter was left out: %1</source>
        <translation>falta una letra: %1</translation>
    </message>
    <message>
        <source>letters were left out: %1</source>
        <translation>faltan letras: %1</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>sobra %1</translation>
    </message>
    <message>
        <source>%1 were added</source>
        <translation>sobran %1</translation>
    </message>
    <message>
        <source>%1 and %2 were swapped</source>
        <translation>%1 y %2 están cambiadas de sitio</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 se convirtió en %2</translation>
    </message>
    <message>
        <source>you wrote %1</source>
        <translation>escribiste %1</translation>
    </message>
    <message>
        <source>you wrote %1: %2</source>
        <translation>escribiste %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The progress record cannot be read.</source>
        <translation>No se puede leer el registro de progreso.</translation>
    </message>
    <message>
        <source>There is no such learner.</source>
        <translation>Ese alumno no existe.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Se detuvo la exportación.</translation>
    </message>
    <message>
        <source>the record is not there</source>
        <translation>el registro no está</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>el programa se está cerrando</translation>
    </message>
    <message>
        <source>The progress record cannot be opened.</source>
        <translation>No se puede abrir el registro de progreso.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>A file beside your progress record belonged to another database.  It was kept as %1.</source>
        <translation>Un archivo junto a tu registro de progreso era de otra base de datos.  Se guardó como %1.</translation>
    </message>
    <message>
        <source>the database cannot be put in WAL mode</source>
        <translation>la base de datos no puede pasar al modo WAL</translation>
    </message>
    <message>
        <source>the record vanished while it was opened</source>
        <translation>el registro desapareció mientras se abría</translation>
    </message>
    <message>
        <source>the record was made by a newer version of Vorbly</source>
        <translation>el registro es de una versión más nueva de Vorbly</translation>
    </message>
    <message>
        <source>no copy of the damaged record can be kept</source>
        <translation>no se puede guardar una copia del registro dañado</translation>
    </message>
    <message>
        <source>the recovered record cannot be put in place</source>
        <translation>no se puede poner en su sitio el registro recuperado</translation>
    </message>
    <message>
        <source>Your progress record was damaged.  It was kept as %1, and the %2 answers that could be read were kept in a new record.</source>
        <translation>Tu registro de progreso estaba dañado.  Se guardó como %1, y las %2 respuestas que se pudieron leer están en un registro nuevo.</translation>
    </message>
    <message>
        <source>Your progress cannot be recorded now (%1).  The game goes on, and recording starts again when this is mended.</source>
        <translation>Ahora no se puede guardar tu progreso (%1).  El juego sigue, y se volverá a guardar cuando esto se arregle.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Escribe un nombre.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nombre puede tener como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks or other control characters.</source>
        <translation>Un nombre no puede tener saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>There is already a learner called &quot;%1&quot;.</source>
        <translation>Ya hay un alumno llamado «%1».</translation>
    </message>
    <message>
        <source>Your progress record %1 was removed while Vorbly was running.  A new record was started with the answers from now on.</source>
        <translation>Tu registro de progreso %1 se borró mientras Vorbly estaba abierto.  Se empezó un registro nuevo con las respuestas a partir de ahora.</translation>
    </message>
    <message>
        <source>no folder can be written</source>
        <translation>no se puede escribir en ninguna carpeta</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Hoy:</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Esta semana:</translation>
    </message>
    <message>
        <source>Right at the first try, last %1 days:</source>
        <translation>Acertadas al primer intento, últimos %1 días:</translation>
    </message>
    <message>
        <source>Words most often missed:</source>
        <translation>Palabras falladas más a menudo:</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Palabras falladas más a menudo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save every answer of this learner as a CSV file</source>
        <translation>Guardar todas las respuestas de este alumno en un archivo CSV</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Todavía no hay palabras</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>%1, %2% right at the first try</source>
        <translation>%1, %2% acertadas al primer intento</translation>
    </message>
    <message>
        <source>Your progress could not be exported to %1.  %2</source>
        <translation>No se pudo exportar tu progreso a %1.  %2</translation>
    </message>
    <message>
        <source>Due for practice</source>
        <translation>Para practicar</translation>
    </message>
    <message>
        <source>Due for practice:</source>
        <translation>Para practicar:</translation>
    </message>
    <message>
        <source>Commonest kinds of error:</source>
        <translation>Errores más frecuentes:</translation>
    </message>
    <message>
        <source>Commonest kinds of error</source>
        <translation>Errores más frecuentes</translation>
    </message>
    <message>
        <source>A letter left out</source>
        <translation>Una letra olvidada</translation>
    </message>
    <message>
        <source>A letter added</source>
        <translation>Una letra de más</translation>
    </message>
    <message>
        <source>A wrong letter</source>
        <translation>Una letra equivocada</translation>
    </message>
    <message>
        <source>Two letters swapped</source>
        <translation>Dos letras cambiadas de sitio</translation>
    </message>
    <message>
        <source>A letter doubled</source>
        <translation>Una letra duplicada</translation>
    </message>
    <message>
        <source>A double letter written once</source>
        <translation>Una letra doble escrita una sola vez</translation>
    </message>
    <message>
        <source>%1 today, %2 this week</source>
        <translation>%1 hoy, %2 esta semana</translation>
    </message>
    <message>
        <source>%1: %2 (%3, typed &quot;%4&quot;)</source>
        <translation>%1: %2 (%3, escrito «%4»)</translation>
    </message>
    <message>
        <source>None recorded yet</source>
        <translation>Ninguno aún</translation>
    </message>
    <message>
        <source>Misses that sounded like the word: %1</source>
        <translation>Fallos con el mismo sonido: %1</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Go to Website</source>
        <translation>Ir a la web</translation>
    </message>
</context>
<context>
    <name>SchoolConnection</name>
    <message>
        <source>The service name cannot contain a semicolon.</source>
        <translation>El nombre del servicio no puede tener punto y coma.</translation>
    </message>
    <message>
        <source>The root certificate&apos;s file name cannot contain a semicolon.</source>
        <translation>El nombre de archivo del certificado raíz no puede tener punto y coma.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the login. Check the user in File &gt; School... and the password in the .pgpass file (mode 0600) or the service file.</source>
        <translation>El servidor de la escuela rechazó el inicio de sesión. Revisa el usuario en Archivo &gt; Escuela... y la contraseña en el archivo .pgpass (modo 0600) o en el archivo de servicio.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not offer TLS, which the root certificate in File &gt; School... asks for. Ask the administrator.</source>
        <translation>El servidor de la escuela no ofrece TLS, que pide el certificado raíz de Archivo &gt; Escuela... Pregunta al administrador.</translation>
    </message>
    <message>
        <source>The school&apos;s server could not be trusted: its certificate does not match the root certificate or the server&apos;s name.

%1</source>
        <translation>No se puede confiar en el servidor de la escuela: su certificado no coincide con el certificado raíz o con el nombre del servidor.

%1</translation>
    </message>
    <message>
        <source>Could not connect to the school&apos;s server:

%1</source>
        <translation>No se pudo conectar con el servidor de la escuela:

%1</translation>
    </message>
</context>
<context>
    <name>SchoolDialog</name>
    <message>
        <source>Test connection</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>Leave school</source>
        <translation>Dejar la escuela</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escuela</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Nombre del servicio:</translation>
    </message>
    <message>
        <source>Root certificate file:</source>
        <translation>Archivo del certificado raíz:</translation>
    </message>
    <message>
        <source>Vorbly never keeps a password. The server&apos;s password is read from the file .pgpass in your home folder (mode 0600) or from your service file.</source>
        <translation>Vorbly nunca guarda una contraseña. La contraseña del servidor se lee del archivo .pgpass de tu carpeta personal (modo 0600) o de tu archivo de servicios.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>The school&apos;s server took the login.</source>
        <translation>El servidor de la escuela aceptó el inicio de sesión.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>A este ordenador le falta el controlador PostgreSQL de Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Trying the school&apos;s server...</source>
        <translation>Probando el servidor de la escuela...</translation>
    </message>
    <message>
        <source>Give the user the school gave you, or a service name.</source>
        <translation>Escribe el usuario que te dio la escuela, o un nombre de servicio.</translation>
    </message>
    <message>
        <source>The school&apos;s settings could not be saved: %1</source>
        <translation>No se pudieron guardar los ajustes de la escuela: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSchema</name>
    <message>
        <source>The school&apos;s database needs an update. Ask the administrator to run tools/school-server.sh upgrade.</source>
        <translation>La base de datos de la escuela necesita una actualización. Pide al administrador que ejecute tools/school-server.sh upgrade.</translation>
    </message>
    <message>
        <source>The school&apos;s database is newer than this Vorbly. Ask for a newer Vorbly.</source>
        <translation>La base de datos de la escuela es más nueva que este Vorbly. Pide un Vorbly más nuevo.</translation>
    </message>
    <message>
        <source>This database is not a Vorbly school&apos;s database. Check the database in File &gt; School...</source>
        <translation>Esta base de datos no es de una escuela de Vorbly. Revisa la base de datos en Archivo &gt; Escuela...</translation>
    </message>
    <message>
        <source>This login is neither a learner nor a teacher of the school. Ask the administrator.</source>
        <translation>Este usuario no es ni alumno ni profesor de la escuela. Pregunta al administrador.</translation>
    </message>
    <message>
        <source>Could not read the school&apos;s database: %1</source>
        <translation>No se pudo leer la base de datos de la escuela: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>No se puede quitar %1.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is available</source>
        <translation>Pregunta en la web del fabricante si hay una versión más nueva</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech voice could be started, so the words cannot be spoken.</source>
        <translation>No se pudo iniciar ninguna voz, así que las palabras no se pueden decir.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; could not be started, so the words cannot be spoken.</source>
        <translation>No se pudo iniciar el motor de voz «%1», así que las palabras no se pueden decir.</translation>
    </message>
    <message>
        <source>  To get a voice, install the packages libflite1 and espeak-ng-data, or speech-dispatcher and speech-dispatcher-espeak-ng, then start Vorbly again.</source>
        <translation>  Para tener una voz, instala los paquetes libflite1 y espeak-ng-data, o speech-dispatcher y speech-dispatcher-espeak-ng, y vuelve a iniciar Vorbly.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; stopped working, so another voice says the words from now on.</source>
        <translation>El motor de voz «%1» dejó de funcionar, así que a partir de ahora otra voz dice las palabras.</translation>
    </message>
</context>
<context>
    <name>SpeechSettingsDialog</name>
    <message>
        <source>The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here applies when it is not set.</source>
        <translation>La variable de entorno VORBLY_SPEECH_ENGINE elige el motor; lo que elijas aquí vale cuando no está definida.</translation>
    </message>
    <message>
        <source>The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here applies when it is not set.</source>
        <translation>La variable de entorno VORBLY_SPEECH_VOICE elige la voz; lo que elijas aquí vale cuando no está definida.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Looking for the voices on this computer...</source>
        <translation>Buscando las voces de este ordenador...</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Try the engine</source>
        <translation>Probar el motor</translation>
    </message>
    <message>
        <source>Try the voice</source>
        <translation>Probar la voz</translation>
    </message>
    <message>
        <source>Speaking rate</source>
        <translation>Velocidad de la voz</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Despacio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>despacio</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Motor:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Velocidad de la voz:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Your speech settings could not be saved to %1.  %2</source>
        <translation>No se pudieron guardar tus ajustes de voz en %1.  %2</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma del programa:</translation>
    </message>
    <message>
        <source>Your choice of language could not be saved to %1.  %2</source>
        <translation>No se pudo guardar tu elección de idioma en %1.  %2</translation>
    </message>
    <message>
        <source>The new language shows the next time Vorbly starts.</source>
        <translation>El nuevo idioma se verá la próxima vez que abras Vorbly.</translation>
    </message>
    <message>
        <source>Type the word once after it is shown</source>
        <translation>Escribir la palabra una vez después de verla</translation>
    </message>
    <message>
        <source>Show letters already right</source>
        <translation>Mostrar las letras ya acertadas</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a link to another file, which Vorbly does not follow.</source>
        <translation>Es un enlace a otro archivo, y Vorbly no sigue enlaces.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>No se puede abrir el archivo (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>No se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>No es un archivo de texto.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Detiene la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Usas la versión actual. No hay ninguna actualización.</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>The file is larger than %1 MB, more than a word list can hold.</source>
        <translation>El archivo tiene más de %1 MB, más de lo que cabe en una lista de palabras.</translation>
    </message>
</context>
<context>
    <name>WordListWindow</name>
    <message>
        <source>Word Maintenance</source>
        <translation>Administrar palabras</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>New Word List</source>
        <translation>Nueva lista de palabras</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Número de palabras:</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Eliminar la palabra elegida</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Palabra nueva</translation>
    </message>
    <message>
        <source>Use Default Word Set</source>
        <translation>Usar la lista inicial</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Lista de palabras en uso</translation>
    </message>
    <message>
        <source>Language of the word list</source>
        <translation>Idioma de la lista de palabras</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nueva lista...</translation>
    </message>
    <message>
        <source>Rename List...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>Import List...</source>
        <translation>Importar lista...</translation>
    </message>
    <message>
        <source>Word list:</source>
        <translation>Lista de palabras:</translation>
    </message>
    <message>
        <source>Rename Word List</source>
        <translation>Cambiar nombre de la lista</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; and its words will be deleted.</source>
        <translation>Se eliminarán la lista de palabras «%1» y sus palabras.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Elegir un archivo de texto</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Última oportunidad: ¡voy a vaciar la lista!</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Your word list could not be read from %1.  %2  The default word set is used for now, and the file is kept as it is until you change the word list.</source>
        <translation>No se pudo leer tu lista de palabras de %1.  %2  Por ahora se usan las palabras predeterminadas, y el archivo se queda como está hasta que cambies la lista.</translation>
    </message>
    <message>
        <source>the words after its first empty line were not read</source>
        <translation>no se leyeron las palabras que hay tras la primera línea vacía</translation>
    </message>
    <message>
        <source>%1 longer than %2 letters left out</source>
        <translation>%1 de más de %2 letras no incluidas</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>una palabra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 were read as Latin-1</source>
        <translation>las líneas que no están en UTF-8 se leyeron como Latin-1</translation>
    </message>
    <message>
        <source>it was read as UTF-16</source>
        <translation>se leyó como UTF-16</translation>
    </message>
    <message>
        <source>Your word list %1 was read with changes: %2.  The file is kept as it is until you change the word list.</source>
        <translation>Tu lista de palabras %1 se leyó con cambios: %2.  El archivo se queda como está hasta que cambies la lista.</translation>
    </message>
    <message>
        <source>The index of your word lists could not be read from %1.  Every word list found in the folder is shown, under a name of its own, and the index is kept as it is until you change the word lists.</source>
        <translation>No se pudo leer el índice de tus listas de palabras de %1.  Se muestra cada lista que hay en la carpeta, con un nombre propio, y el índice se queda como está hasta que cambies las listas.</translation>
    </message>
    <message>
        <source>Your word lists could not be saved to %1.  %2</source>
        <translation>No se pudieron guardar tus listas de palabras en %1.  %2</translation>
    </message>
    <message>
        <source>The file %1 is kept as %2.</source>
        <translation>El archivo %1 se guarda como %2.</translation>
    </message>
    <message>
        <source>Your word list could not be saved to %1.  %2</source>
        <translation>No se pudo guardar tu lista de palabras en %1.  %2</translation>
    </message>
    <message>
        <source>Words must have at least three letters.</source>
        <translation>Las palabras deben tener al menos tres letras.</translation>
    </message>
    <message>
        <source>Words can have at most %1 letters.</source>
        <translation>Las palabras pueden tener como mucho %1 letras.</translation>
    </message>
    <message>
        <source>Words cannot contain line breaks.</source>
        <translation>Las palabras no pueden tener saltos de línea.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.  %2  Your word list has not been changed.</source>
        <translation>No se pudo cargar el archivo %1.  %2  Tu lista de palabras no ha cambiado.</translation>
    </message>
    <message>
        <source>Words shorter than three letters have been removed.</source>
        <translation>Se quitaron las palabras de menos de tres letras.</translation>
    </message>
    <message>
        <source>Words longer than %1 letters have been left out.</source>
        <translation>No se incluyeron las palabras de más de %1 letras.</translation>
    </message>
    <message>
        <source>Because you have no words in your list, the Default Dictionary will be used.</source>
        <translation>Como tu lista no tiene palabras, se usarán las palabras predeterminadas.</translation>
    </message>
    <message>
        <source>No three letter words found.  Some will be added.</source>
        <translation>No hay palabras de tres letras.  Se añadirán algunas.</translation>
    </message>
    <message>
        <source>There is already a word list named &quot;%1&quot;.  Choose another name.</source>
        <translation>Ya hay una lista de palabras llamada «%1».  Elige otro nombre.</translation>
    </message>
    <message>
        <source>The word list in use could not be saved, so it stays in use.  &quot;Save File&quot; keeps its words in a file of your choice.</source>
        <translation>No se pudo guardar la lista de palabras en uso, así que sigue en uso.  «Guardar» guarda sus palabras en el archivo que elijas.</translation>
    </message>
    <message>
        <source>Words cannot contain tabs.</source>
        <translation>Las palabras no pueden contener tabulaciones.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is from your teacher and cannot be changed.  Choose one of your own word lists to make changes.</source>
        <translation>La lista de palabras «%1» es de tu profesor y no se puede cambiar.  Elige una de tus propias listas de palabras para hacer cambios.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s word list &quot;%1&quot; is no longer there.  Your word list &quot;%2&quot; is used in its place.</source>
        <translation>La lista de palabras «%1» de tu profesor ya no está.  Se usa tu lista de palabras «%2» en su lugar.</translation>
    </message>
</context>
</TS>
