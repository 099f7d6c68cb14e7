<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Developed by
Tobias Wrenfield

Sr. Beta Tester
Marta Kowalczyk</source>
        <translation>Criado por
Tobias Wrenfield

Testadora beta
Marta Kowalczyk</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Escreve um e-mail ao autor no seu programa de e-mail</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in your web browser</source>
        <translation>Abre o site do fabricante no seu navegador</translation>
    </message>
</context>
<context>
    <name>AccuracyChart</name>
    <message>
        <source>First-try accuracy by day</source>
        <translation>Acertos na primeira tentativa, por dia</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>From %1 to %2: %3</source>
        <translation>De %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>AnswerSender</name>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Falta a este computador o controlador PostgreSQL do Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The school&apos;s server did not take the answers:

%1</source>
        <translation>O servidor da escola não aceitou as respostas:

%1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached.  Your answers are kept on this computer and sent later.</source>
        <translation>Não é possível contactar o servidor da escola.  As tuas respostas ficam neste computador e serão enviadas mais tarde.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Your progress record could not be read.  It was kept as %1, and a new record was started.</source>
        <translation>Não foi possível ler o seu registro de progresso.  Ele foi guardado como %1, e um novo registro foi iniciado.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record.  It is kept in %1 and will be added at the next start.</source>
        <translation>Não foi possível adicionar 1 resposta ao seu registro de progresso.  Ela está guardada em %1 e será adicionada na próxima vez que o programa abrir.</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record.  They are kept in %2 and will be added at the next start.</source>
        <translation>Não foi possível adicionar %1 respostas ao seu registro de progresso.  Elas estão guardadas em %2 e serão adicionadas na próxima vez que o programa abrir.</translation>
    </message>
    <message>
        <source>1 answer could not be added to your progress record, nor kept aside (%1).</source>
        <translation>Não foi possível adicionar 1 resposta ao seu registro de progresso nem guardá-la à parte (%1).</translation>
    </message>
    <message>
        <source>%1 answers could not be added to your progress record, nor kept aside (%2).</source>
        <translation>Não foi possível adicionar %1 respostas ao seu registro de progresso nem guardá-las à parte (%2).</translation>
    </message>
</context>
<context>
    <name>AttemptView</name>
    <message>
        <source>The word shown, with your last attempt under it</source>
        <translation>A palavra mostrada, com a sua última tentativa embaixo</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>The school&apos;s database cannot be read: %1</source>
        <translation>O banco de dados da escola não pode ser lido: %1</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
    <message>
        <source>A list handed out may hold at most %1 words.</source>
        <translation>Uma lista entregue pode ter no máximo %1 palavras.</translation>
    </message>
    <message>
        <source>The list has no words to hand out.</source>
        <translation>A lista não tem palavras para entregar.</translation>
    </message>
    <message>
        <source>The list has no name.</source>
        <translation>A lista não tem nome.</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Learners:</source>
        <translation>Alunos:</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Words this week</source>
        <translation>Palavras nesta semana</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Certas na primeira tentativa</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última vez que jogou</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Words most often missed, last %1 days:</source>
        <translation>Palavras mais erradas, últimos %1 dias:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitado</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Palavras mais erradas</translation>
    </message>
    <message>
        <source>Hand Out a List...</source>
        <translation>Entregar uma lista...</translation>
    </message>
    <message>
        <source>Give one of your word lists to a class</source>
        <translation>Dar uma das suas listas de palavras a uma turma</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save every answer of this class as a CSV file</source>
        <translation>Salvar cada resposta desta turma em um arquivo CSV</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Hoje %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ontem %1</translation>
    </message>
    <message>
        <source>Reading your classes...</source>
        <translation>Lendo suas turmas...</translation>
    </message>
    <message>
        <source>You have no classes.</source>
        <translation>Você não tem turmas.</translation>
    </message>
    <message>
        <source>Reading the class...</source>
        <translation>Lendo a turma...</translation>
    </message>
    <message>
        <source>The class has no learners.</source>
        <translation>A turma não tem alunos.</translation>
    </message>
    <message>
        <source>The class could not be exported to %1.  %2</source>
        <translation>Não foi possível exportar a turma para %1.  %2</translation>
    </message>
    <message>
        <source>You have no word lists to hand out.</source>
        <translation>Você não tem listas de palavras para entregar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed out to %2.</source>
        <translation>“%1” foi entregue a %2.</translation>
    </message>
    <message>
        <source>The list could not be handed out.  %1</source>
        <translation>Não foi possível entregar a lista.  %1</translation>
    </message>
</context>
<context>
    <name>ClassWorker</name>
    <message>
        <source>The program is closing.</source>
        <translation>O programa está fechando.</translation>
    </message>
    <message>
        <source>The classes cannot be read.  %1</source>
        <translation>As turmas não podem ser lidas.  %1</translation>
    </message>
    <message>
        <source>The class cannot be read.  %1</source>
        <translation>A turma não pode ser lida.  %1</translation>
    </message>
</context>
<context>
    <name>Feed</name>
    <message>
        <source>New version available!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>A versão %1 já está disponível. (Você está usando a versão %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Esta atualização é gratuita. Quer baixá-la agora (pelo seu navegador)?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Esta atualização é paga. Quer baixar a versão de teste (pelo seu navegador)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Houve um erro de comunicação com o site. Tente de novo mais tarde. (Código: %1)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no missed words to practise.  &quot;New Word&quot; asks words from your list.</source>
        <translation>Não há palavras erradas para praticar.  “Nova palavra” pergunta palavras da sua lista.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.  %2</source>
        <translation>Não foi possível salvar as suas configurações em %1.  %2</translation>
    </message>
    <message>
        <source>There are no words in your Maintenance Dictionary.  Use the Maintenance window to load the default word list, add words or load a word file.</source>
        <translation>A sua lista de palavras está vazia.  Na janela “Gerenciar palavras”, carregue a lista padrão, adicione palavras ou carregue um arquivo de palavras.</translation>
    </message>
    <message>
        <source>Not enough words at this level of difficulty.  I will reduce difficulty.</source>
        <translation>Não há palavras suficientes neste nível.  Vou passar para um nível mais fácil.</translation>
    </message>
    <message>
        <source>There are no words of this level of difficulty in your word list.  Choose another level, or add words in the Maintenance window.</source>
        <translation>A sua lista não tem palavras deste nível.  Escolha outro nível ou adicione palavras na janela “Gerenciar palavras”.</translation>
    </message>
    <message>
        <source>That word sounds the same, but it is another word.  Listen to the word in a sentence, and try again.</source>
        <translation>Essa palavra soa igual, mas é outra palavra.  Ouça a palavra em uma frase e tente de novo.</translation>
    </message>
</context>
<context>
    <name>HandOutDialog</name>
    <message>
        <source>Hand Out a List</source>
        <translation>Entregar uma lista</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Lista de palavras:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Prazo:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Hand Out</source>
        <translation>Entregar</translation>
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
        <translation>%1 (do teu professor)</translation>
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
        <translation>Não foi possível imprimir a ajuda.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>How to play Vorbly; you may edit the text before you print it</source>
        <translation>Como jogar Vorbly; você pode mudar o texto antes de imprimir</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English (US)</source>
        <translation>Inglês (EUA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Inglês (Reino Unido)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
</context>
<context>
    <name>LearnersDialog</name>
    <message>
        <source>Learners</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Play as the selected learner</source>
        <translation>Jogar como o aluno escolhido</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Add a learner</source>
        <translation>Adicionar um aluno</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Rename the selected learner</source>
        <translation>Renomear o aluno escolhido</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Excluir...</translation>
    </message>
    <message>
        <source>Delete the selected learner and their answers</source>
        <translation>Excluir o aluno escolhido e as respostas dele</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Adicionar aluno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Renomear aluno</translation>
    </message>
    <message>
        <source>%1 is the only learner and cannot be deleted.  Add another learner first.</source>
        <translation>%1 é o único aluno e não pode ser excluído.  Adicione outro aluno primeiro.</translation>
    </message>
    <message>
        <source>Delete %1 and everything recorded for them?</source>
        <translation>Excluir %1 e tudo o que foi registrado para esse aluno?</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Muito difícil</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Misturado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your spelling</source>
        <translation>O que você escreveu</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nova palavra</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Level of Difficulty</source>
        <translation>Nível de dificuldade</translation>
    </message>
    <message>
        <source>Words of up to three letters</source>
        <translation>Palavras de até três letras</translation>
    </message>
    <message>
        <source>Words of four to six letters</source>
        <translation>Palavras de quatro a seis letras</translation>
    </message>
    <message>
        <source>Words of seven to nine letters</source>
        <translation>Palavras de sete a nove letras</translation>
    </message>
    <message>
        <source>Words of ten letters or more</source>
        <translation>Palavras de dez letras ou mais</translation>
    </message>
    <message>
        <source>Words of any length</source>
        <translation>Palavras de qualquer tamanho</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostrar palavra</translation>
    </message>
    <message>
        <source>Support Quillet</source>
        <translation>Apoiar a Quillet</translation>
    </message>
    <message>
        <source>Type the word you heard, then press Enter</source>
        <translation>Digite a palavra que você ouviu e aperte Enter</translation>
    </message>
    <message>
        <source>Hear a new word to spell (Ctrl+N)</source>
        <translation>Ouvir uma nova palavra para escrever (Ctrl+N)</translation>
    </message>
    <message>
        <source>Check your spelling</source>
        <translation>Verificar o que você escreveu</translation>
    </message>
    <message>
        <source>How long the new words are</source>
        <translation>O tamanho das novas palavras</translation>
    </message>
    <message>
        <source>Hear the word again (Ctrl+A)</source>
        <translation>Ouvir a palavra de novo (Ctrl+A)</translation>
    </message>
    <message>
        <source>Show the word for three seconds (Ctrl+S)</source>
        <translation>Mostrar a palavra por três segundos (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open Quillet&apos;s order page in your web browser</source>
        <translation>Abrir a página de pedidos da Quillet no seu navegador</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>The letters you have right so far</source>
        <translation>As letras que você já acertou</translation>
    </message>
    <message>
        <source>Now type it once.</source>
        <translation>Agora digite-a uma vez.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimir ajuda</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progresso...</translation>
    </message>
    <message>
        <source>Learners...</source>
        <translation>Alunos...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>New Word</source>
        <translation>Nova palavra</translation>
    </message>
    <message>
        <source>Say it Again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Say It Slowly</source>
        <translation>Dizer devagar</translation>
    </message>
    <message>
        <source>Show Word</source>
        <translation>Mostrar palavra</translation>
    </message>
    <message>
        <source>Practice Missed Words</source>
        <translation>Praticar palavras erradas</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Abrir a lista de palavras</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostrar ajuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Gerenciar palavras</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Vorbly Help</source>
        <translation>Ajuda do Vorbly</translation>
    </message>
    <message>
        <source>Say It In A Sentence</source>
        <translation>Dizer em uma frase</translation>
    </message>
    <message>
        <source>School...</source>
        <translation>Escola...</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Turma...</translation>
    </message>
</context>
<context>
    <name>Misspelling</name>
    <message>
        <source>a letter was left out: %1</source>
        <translation>faltou uma letra: %1</translation>
    </message>
    <message>
        <source>letters were left out: %1</source>
        <translation>faltaram letras: %1</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 sobrou</translation>
    </message>
    <message>
        <source>%1 were added</source>
        <translation>%1 sobraram</translation>
    </message>
    <message>
        <source>%1 and %2 were swapped</source>
        <translation>%1 e %2 foram trocadas</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 virou %2</translation>
    </message>
    <message>
        <source>you wrote %1</source>
        <translation>você escreveu %1</translation>
    </message>
    <message>
        <source>you wrote %1: %2</source>
        <translation>você escreveu %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The progress record cannot be read.</source>
        <translation>Não é possível ler o registro de progresso.</translation>
    </message>
    <message>
        <source>There is no such learner.</source>
        <translation>Esse aluno não existe.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
    <message>
        <source>the record is not there</source>
        <translation>o registro não está lá</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>o programa está fechando</translation>
    </message>
    <message>
        <source>The progress record cannot be opened.</source>
        <translation>Não é possível abrir o registro de progresso.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>A file beside your progress record belonged to another database.  It was kept as %1.</source>
        <translation>Um arquivo ao lado do seu registro de progresso era de outro banco de dados.  Ele foi guardado como %1.</translation>
    </message>
    <message>
        <source>the database cannot be put in WAL mode</source>
        <translation>o banco de dados não pode entrar no modo WAL</translation>
    </message>
    <message>
        <source>the record vanished while it was opened</source>
        <translation>o registro sumiu enquanto era aberto</translation>
    </message>
    <message>
        <source>the record was made by a newer version of Vorbly</source>
        <translation>o registro é de uma versão mais nova do Vorbly</translation>
    </message>
    <message>
        <source>no copy of the damaged record can be kept</source>
        <translation>não é possível guardar uma cópia do registro danificado</translation>
    </message>
    <message>
        <source>the recovered record cannot be put in place</source>
        <translation>não é possível colocar no lugar o registro recuperado</translation>
    </message>
    <message>
        <source>Your progress record was damaged.  It was kept as %1, and the %2 answers that could be read were kept in a new record.</source>
        <translation>O seu registro de progresso estava danificado.  Ele foi guardado como %1, e as %2 respostas que puderam ser lidas estão em um novo registro.</translation>
    </message>
    <message>
        <source>Your progress cannot be recorded now (%1).  The game goes on, and recording starts again when this is mended.</source>
        <translation>Agora não é possível registrar o seu progresso (%1).  O jogo continua, e o registro volta quando isso for resolvido.</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>A name can have at most %1 characters.</source>
        <translation>Um nome pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A name cannot hold line breaks or other control characters.</source>
        <translation>Um nome não pode ter quebras de linha nem outros caracteres de controle.</translation>
    </message>
    <message>
        <source>There is already a learner called &quot;%1&quot;.</source>
        <translation>Já existe um aluno chamado “%1”.</translation>
    </message>
    <message>
        <source>Your progress record %1 was removed while Vorbly was running.  A new record was started with the answers from now on.</source>
        <translation>O seu registro de progresso %1 foi apagado enquanto o Vorbly estava aberto.  Um novo registro foi iniciado com as respostas de agora em diante.</translation>
    </message>
    <message>
        <source>no folder can be written</source>
        <translation>não é possível gravar em nenhuma pasta</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Today:</source>
        <translation>Hoje:</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Esta semana:</translation>
    </message>
    <message>
        <source>Right at the first try, last %1 days:</source>
        <translation>Certas na primeira tentativa, últimos %1 dias:</translation>
    </message>
    <message>
        <source>Words most often missed:</source>
        <translation>Palavras mais erradas:</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Palavras mais erradas</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitado</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save every answer of this learner as a CSV file</source>
        <translation>Salvar todas as respostas deste aluno em um arquivo CSV</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progresso de %1</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Nenhuma palavra ainda</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palavra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palavras</translation>
    </message>
    <message>
        <source>%1, %2% right at the first try</source>
        <translation>%1, %2% certas na primeira tentativa</translation>
    </message>
    <message>
        <source>Your progress could not be exported to %1.  %2</source>
        <translation>Não foi possível exportar o seu progresso para %1.  %2</translation>
    </message>
    <message>
        <source>Due for practice</source>
        <translation>Para praticar</translation>
    </message>
    <message>
        <source>Due for practice:</source>
        <translation>Para praticar:</translation>
    </message>
    <message>
        <source>Commonest kinds of error:</source>
        <translation>Erros mais comuns:</translation>
    </message>
    <message>
        <source>Commonest kinds of error</source>
        <translation>Erros mais comuns</translation>
    </message>
    <message>
        <source>A letter left out</source>
        <translation>Uma letra esquecida</translation>
    </message>
    <message>
        <source>A letter added</source>
        <translation>Uma letra a mais</translation>
    </message>
    <message>
        <source>A wrong letter</source>
        <translation>Uma letra errada</translation>
    </message>
    <message>
        <source>Two letters swapped</source>
        <translation>Duas letras trocadas</translation>
    </message>
    <message>
        <source>A letter doubled</source>
        <translation>Uma letra dobrada</translation>
    </message>
    <message>
        <source>A double letter written once</source>
        <translation>Uma letra dupla escrita só uma vez</translation>
    </message>
    <message>
        <source>%1 today, %2 this week</source>
        <translation>%1 hoje, %2 esta semana</translation>
    </message>
    <message>
        <source>%1: %2 (%3, typed &quot;%4&quot;)</source>
        <translation>%1: %2 (%3, digitado “%4”)</translation>
    </message>
    <message>
        <source>None recorded yet</source>
        <translation>Nenhum ainda</translation>
    </message>
    <message>
        <source>Misses that sounded like the word: %1</source>
        <translation>Erros com o mesmo som: %1</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>Go to Website</source>
        <translation>Ir para o site</translation>
    </message>
</context>
<context>
    <name>SchoolConnection</name>
    <message>
        <source>The service name cannot contain a semicolon.</source>
        <translation>O nome do serviço não pode ter ponto e vírgula.</translation>
    </message>
    <message>
        <source>The root certificate&apos;s file name cannot contain a semicolon.</source>
        <translation>O nome do arquivo do certificado raiz não pode ter ponto e vírgula.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>A porta deve ser um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>The school&apos;s server refused the login. Check the user in File &gt; School... and the password in the .pgpass file (mode 0600) or the service file.</source>
        <translation>O servidor da escola recusou o login. Confira o usuário em Arquivo &gt; Escola... e a senha no arquivo .pgpass (modo 0600) ou no arquivo de serviço.</translation>
    </message>
    <message>
        <source>The school&apos;s server does not offer TLS, which the root certificate in File &gt; School... asks for. Ask the administrator.</source>
        <translation>O servidor da escola não oferece TLS, que o certificado raiz em Arquivo &gt; Escola... pede. Pergunte ao administrador.</translation>
    </message>
    <message>
        <source>The school&apos;s server could not be trusted: its certificate does not match the root certificate or the server&apos;s name.

%1</source>
        <translation>Não é possível confiar no servidor da escola: o certificado dele não corresponde ao certificado raiz ou ao nome do servidor.

%1</translation>
    </message>
    <message>
        <source>Could not connect to the school&apos;s server:

%1</source>
        <translation>Não foi possível conectar ao servidor da escola:

%1</translation>
    </message>
</context>
<context>
    <name>SchoolDialog</name>
    <message>
        <source>Test connection</source>
        <translation>Testar ligação</translation>
    </message>
    <message>
        <source>Leave school</source>
        <translation>Sair da escola</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escola</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Anfitrião:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de dados:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Service name:</source>
        <translation>Nome do serviço:</translation>
    </message>
    <message>
        <source>Root certificate file:</source>
        <translation>Ficheiro do certificado raiz:</translation>
    </message>
    <message>
        <source>Vorbly never keeps a password. The server&apos;s password is read from the file .pgpass in your home folder (mode 0600) or from your service file.</source>
        <translation>O Vorbly nunca guarda uma palavra-passe. A palavra-passe do servidor é lida do ficheiro .pgpass na tua pasta pessoal (modo 0600) ou do teu ficheiro de serviços.</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado do teste</translation>
    </message>
    <message>
        <source>The school&apos;s server took the login.</source>
        <translation>O servidor da escola aceitou o início de sessão.</translation>
    </message>
    <message>
        <source>This computer lacks Qt&apos;s PostgreSQL driver (libqt6sql6-psql).</source>
        <translation>Falta a este computador o controlador PostgreSQL do Qt (libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>Trying the school&apos;s server...</source>
        <translation>A testar o servidor da escola...</translation>
    </message>
    <message>
        <source>Give the user the school gave you, or a service name.</source>
        <translation>Indica o utilizador que a escola te deu, ou um nome de serviço.</translation>
    </message>
    <message>
        <source>The school&apos;s settings could not be saved: %1</source>
        <translation>Não foi possível guardar as definições da escola: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSchema</name>
    <message>
        <source>The school&apos;s database needs an update. Ask the administrator to run tools/school-server.sh upgrade.</source>
        <translation>O banco de dados da escola precisa de uma atualização. Peça ao administrador para executar tools/school-server.sh upgrade.</translation>
    </message>
    <message>
        <source>The school&apos;s database is newer than this Vorbly. Ask for a newer Vorbly.</source>
        <translation>O banco de dados da escola é mais novo que este Vorbly. Peça um Vorbly mais novo.</translation>
    </message>
    <message>
        <source>This database is not a Vorbly school&apos;s database. Check the database in File &gt; School...</source>
        <translation>Este banco de dados não é de uma escola do Vorbly. Confira o banco de dados em Arquivo &gt; Escola...</translation>
    </message>
    <message>
        <source>This login is neither a learner nor a teacher of the school. Ask the administrator.</source>
        <translation>Este login não é de um aluno nem de um professor da escola. Pergunte ao administrador.</translation>
    </message>
    <message>
        <source>Could not read the school&apos;s database: %1</source>
        <translation>Não foi possível ler o banco de dados da escola: %1</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>Não é possível remover %1.</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Asks the maker&apos;s web site whether a newer version is available</source>
        <translation>Pergunta ao site do fabricante se há uma versão mais nova</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech voice could be started, so the words cannot be spoken.</source>
        <translation>Nenhuma voz pôde ser iniciada, então as palavras não podem ser faladas.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; could not be started, so the words cannot be spoken.</source>
        <translation>O mecanismo de voz “%1” não pôde ser iniciado, então as palavras não podem ser faladas.</translation>
    </message>
    <message>
        <source>  To get a voice, install the packages libflite1 and espeak-ng-data, or speech-dispatcher and speech-dispatcher-espeak-ng, then start Vorbly again.</source>
        <translation>  Para ter uma voz, instale os pacotes libflite1 e espeak-ng-data, ou speech-dispatcher e speech-dispatcher-espeak-ng, e abra o Vorbly de novo.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; stopped working, so another voice says the words from now on.</source>
        <translation>O mecanismo de voz “%1” parou de funcionar, então outra voz fala as palavras de agora em diante.</translation>
    </message>
</context>
<context>
    <name>SpeechSettingsDialog</name>
    <message>
        <source>The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here applies when it is not set.</source>
        <translation>A variável de ambiente VORBLY_SPEECH_ENGINE escolhe o mecanismo; a escolha feita aqui vale quando ela não está definida.</translation>
    </message>
    <message>
        <source>The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here applies when it is not set.</source>
        <translation>A variável de ambiente VORBLY_SPEECH_VOICE escolhe a voz; a escolha feita aqui vale quando ela não está definida.</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Looking for the voices on this computer...</source>
        <translation>Procurando as vozes neste computador...</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Mecanismo</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Try the engine</source>
        <translation>Ouvir o mecanismo</translation>
    </message>
    <message>
        <source>Try the voice</source>
        <translation>Ouvir a voz</translation>
    </message>
    <message>
        <source>Speaking rate</source>
        <translation>Velocidade da fala</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Devagar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>devagar</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>Engine:</source>
        <translation>Mecanismo:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Speaking rate:</source>
        <translation>Velocidade da fala:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Your speech settings could not be saved to %1.  %2</source>
        <translation>Não foi possível salvar as suas configurações de voz em %1.  %2</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Como o sistema</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma do programa:</translation>
    </message>
    <message>
        <source>Your choice of language could not be saved to %1.  %2</source>
        <translation>Não foi possível salvar o idioma escolhido em %1.  %2</translation>
    </message>
    <message>
        <source>The new language shows the next time Vorbly starts.</source>
        <translation>O novo idioma aparecerá na próxima vez que você abrir o Vorbly.</translation>
    </message>
    <message>
        <source>Type the word once after it is shown</source>
        <translation>Digitar a palavra uma vez depois de vê-la</translation>
    </message>
    <message>
        <source>Show letters already right</source>
        <translation>Mostrar as letras já certas</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a link to another file, which Vorbly does not follow.</source>
        <translation>É um link para outro arquivo, que o Vorbly não segue.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Não é possível abrir o arquivo (%1).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>O arquivo é grande demais.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Não é possível ler o arquivo (%1).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Não é um arquivo de texto.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Procurando atualizações...</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Procurando atualizações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops the update check</source>
        <translation>Interrompe a procura de atualizações</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versão está atualizada.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Você está usando a versão atual. Não há atualização disponível.</translation>
    </message>
</context>
<context>
    <name>WordFiles</name>
    <message>
        <source>The file is larger than %1 MB, more than a word list can hold.</source>
        <translation>O arquivo tem mais de %1 MB, mais do que cabe em uma lista de palavras.</translation>
    </message>
</context>
<context>
    <name>WordListWindow</name>
    <message>
        <source>Word Maintenance</source>
        <translation>Gerenciar palavras</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>New Word List</source>
        <translation>Nova lista de palavras</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Número de palavras:</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Excluir a palavra escolhida</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Nova palavra</translation>
    </message>
    <message>
        <source>Use Default Word Set</source>
        <translation>Usar as palavras padrão</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Esvaziar</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Lista de palavras em uso</translation>
    </message>
    <message>
        <source>Language of the word list</source>
        <translation>Idioma da lista de palavras</translation>
    </message>
    <message>
        <source>New List...</source>
        <translation>Nova lista...</translation>
    </message>
    <message>
        <source>Rename List...</source>
        <translation>Renomear lista...</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Excluir lista</translation>
    </message>
    <message>
        <source>Import List...</source>
        <translation>Importar lista...</translation>
    </message>
    <message>
        <source>Word list:</source>
        <translation>Lista de palavras:</translation>
    </message>
    <message>
        <source>Rename Word List</source>
        <translation>Renomear a lista de palavras</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; and its words will be deleted.</source>
        <translation>A lista de palavras “%1” e as palavras dela serão excluídas.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Escolher um arquivo de texto</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Última chance: vou esvaziar a lista!</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Your word list could not be read from %1.  %2  The default word set is used for now, and the file is kept as it is until you change the word list.</source>
        <translation>Não foi possível ler a sua lista de palavras de %1.  %2  Por enquanto são usadas as palavras padrão, e o arquivo fica como está até você mudar a lista.</translation>
    </message>
    <message>
        <source>the words after its first empty line were not read</source>
        <translation>as palavras depois da primeira linha vazia não foram lidas</translation>
    </message>
    <message>
        <source>%1 longer than %2 letters left out</source>
        <translation>%1 com mais de %2 letras deixadas de fora</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>uma palavra</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palavras</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 were read as Latin-1</source>
        <translation>as linhas que não estão em UTF-8 foram lidas como Latin-1</translation>
    </message>
    <message>
        <source>it was read as UTF-16</source>
        <translation>ela foi lida como UTF-16</translation>
    </message>
    <message>
        <source>Your word list %1 was read with changes: %2.  The file is kept as it is until you change the word list.</source>
        <translation>A sua lista de palavras %1 foi lida com mudanças: %2.  O arquivo fica como está até você mudar a lista.</translation>
    </message>
    <message>
        <source>The index of your word lists could not be read from %1.  Every word list found in the folder is shown, under a name of its own, and the index is kept as it is until you change the word lists.</source>
        <translation>Não foi possível ler o índice das suas listas de palavras de %1.  Cada lista encontrada na pasta aparece com um nome próprio, e o índice fica como está até você mudar as listas.</translation>
    </message>
    <message>
        <source>Your word lists could not be saved to %1.  %2</source>
        <translation>Não foi possível salvar as suas listas de palavras em %1.  %2</translation>
    </message>
    <message>
        <source>The file %1 is kept as %2.</source>
        <translation>O arquivo %1 foi guardado como %2.</translation>
    </message>
    <message>
        <source>Your word list could not be saved to %1.  %2</source>
        <translation>Não foi possível salvar a sua lista de palavras em %1.  %2</translation>
    </message>
    <message>
        <source>Words must have at least three letters.</source>
        <translation>As palavras precisam ter pelo menos três letras.</translation>
    </message>
    <message>
        <source>Words can have at most %1 letters.</source>
        <translation>As palavras podem ter no máximo %1 letras.</translation>
    </message>
    <message>
        <source>Words cannot contain line breaks.</source>
        <translation>As palavras não podem ter quebras de linha.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.  %2  Your word list has not been changed.</source>
        <translation>Não foi possível carregar o arquivo %1.  %2  A sua lista de palavras não mudou.</translation>
    </message>
    <message>
        <source>Words shorter than three letters have been removed.</source>
        <translation>As palavras com menos de três letras foram removidas.</translation>
    </message>
    <message>
        <source>Words longer than %1 letters have been left out.</source>
        <translation>As palavras com mais de %1 letras foram deixadas de fora.</translation>
    </message>
    <message>
        <source>Because you have no words in your list, the Default Dictionary will be used.</source>
        <translation>Como a sua lista não tem palavras, serão usadas as palavras padrão.</translation>
    </message>
    <message>
        <source>No three letter words found.  Some will be added.</source>
        <translation>Nenhuma palavra de três letras encontrada.  Algumas serão adicionadas.</translation>
    </message>
    <message>
        <source>There is already a word list named &quot;%1&quot;.  Choose another name.</source>
        <translation>Já existe uma lista de palavras chamada “%1”.  Escolha outro nome.</translation>
    </message>
    <message>
        <source>The word list in use could not be saved, so it stays in use.  &quot;Save File&quot; keeps its words in a file of your choice.</source>
        <translation>Não foi possível salvar a lista de palavras em uso, então ela continua em uso.  “Salvar” guarda as palavras dela em um arquivo que você escolher.</translation>
    </message>
    <message>
        <source>Words cannot contain tabs.</source>
        <translation>As palavras não podem conter tabulações.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; is from your teacher and cannot be changed.  Choose one of your own word lists to make changes.</source>
        <translation>A lista de palavras “%1” é do seu professor e não pode ser alterada.  Escolha uma das suas próprias listas de palavras para fazer alterações.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s word list &quot;%1&quot; is no longer there.  Your word list &quot;%2&quot; is used in its place.</source>
        <translation>A lista de palavras “%1” do seu professor não está mais disponível.  A sua lista de palavras “%2” é usada no lugar dela.</translation>
    </message>
</context>
</TS>
