<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Importar cartões</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Exportar baralho</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Já existe um baralho chamado %1. Escolha outro nome, ou abra esse baralho e importe os cartões nele.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Importando cartões...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n cartão importado; ignorados %1: duplicados %2, perguntas vazias %3</numerusform>
            <numerusform>%n cartões importados; ignorados %1: duplicados %2, perguntas vazias %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, caracteres que o baralho não pode guardar %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Antes deles há um cartão com a pergunta vazia, por isso o baralho não os mostra.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Texto separado por tabulações para programas de cartões</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Valores separados por vírgulas para planilhas</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>%n cartão exportado para %1</numerusform>
            <numerusform>%n cartões exportados para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>O arquivo de baralho %1 está gravado em Windows-1252, que não comporta os caracteres de %n dos cartões a importar.

Converter o baralho para UTF-8, que comporta todos os idiomas? Todos os cartões continuam como estão, mas versões antigas do Mnemoria os mostrariam embaralhados. Se você escolher Não, esses cartões são ignorados e os demais importados.</numerusform>
            <numerusform>O arquivo de baralho %1 está gravado em Windows-1252, que não comporta os caracteres de %n dos cartões a importar.

Converter o baralho para UTF-8, que comporta todos os idiomas? Todos os cartões continuam como estão, mas versões antigas do Mnemoria os mostrariam embaralhados. Se você escolher Não, esses cartões são ignorados e os demais importados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Os cartões foram importados.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Este lado tem %1 caractere; só o início é mostrado.</numerusform>
            <numerusform>Este lado tem %1 caracteres; só o início é mostrado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Tamanho da fonte</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>Fonte &amp;pequena</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>Fonte &amp;média</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>Fonte &amp;grande</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>Fonte maio&amp;r</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>Fonte &amp;enorme</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>C&amp;or da fonte</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Vermelho</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>V&amp;erde</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Preto</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Imprimir baralho</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Cada cartão é impresso como uma tira, com a pergunta e a resposta de cada lado de uma linha de dobra.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>Cartões &amp;por página:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Estude baralhos de cartões de perguntas e respostas.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Tarefas executadas sem janela:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>adiciona ao baralho os cartões de um arquivo CSV, separado por tabulações ou outro arquivo de texto (o baralho é criado se faltar)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>grava o baralho como texto separado por tabulações para outros programas de cartões, ou como CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>imprime o baralho inteiro como folhas de dobrar em um arquivo PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Adiciona os cartões do arquivo de texto ao baralho indicado por --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>O baralho ao qual --import adiciona cartões.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>O que separa pergunta e resposta (tab, comma, semicolon ou qualquer texto); deduzido quando não informado.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>O que separa os cartões, quando não é um fim de linha.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Grava o baralho no arquivo indicado por --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>O arquivo que --export grava.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv ou csv; quando não informado, pelo nome do arquivo de --to.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Imprime o baralho como folhas de dobrar em um arquivo PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Quantos cartões --print-pdf coloca em uma página.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>A primeira linha nomeia as colunas e não é um cartão (sem esta opção, --import lê cada linha como cartão).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>A coluna da pergunta e a da resposta, contadas a partir de 1 (2,1 pergunta a segunda coluna); sem esta opção, as duas primeiras colunas que não são tipo de nota, baralho nem etiquetas.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 tem mais de %2 MB, grande demais para uma cópia de um baralho; ele não é lido.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 não é um arquivo de baralho.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 não pode ser lido.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n cartão novo, %2 com outra resposta que a do baralho</numerusform>
            <numerusform>%1: %n cartões novos, %2 com outra resposta que a do baralho</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Cópias em conflito encontradas</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Deixadas como estão:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Uma ferramenta de sincronização deixou cópias em conflito do arquivo de baralho %1 ao lado dele, mas nenhuma pode ser mesclada.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Uma ferramenta de sincronização deixou cópias em conflito do arquivo de baralho %1 ao lado dele:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Alguns dos seus cartões têm caracteres que o baralho não consegue guardar, então o baralho será convertido para UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Deseja mesclá-las ao baralho? Cada cópia mesclada vai depois para a lixeira.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n cartão das cópias tem a pergunta de um cartão do baralho, mas outra resposta. Deseja manter as duas respostas, como dois cartões? Não mantém só a resposta do baralho.</numerusform>
            <numerusform>%n cartões das cópias têm a pergunta de um cartão do baralho, mas outra resposta. Deseja manter as duas respostas, como dois cartões? Não mantém só a resposta do baralho.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 não pôde ser lido novamente, então não foi mesclado.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 não foi mesclado.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Os cartões foram mesclados, mas estas cópias não puderam ser movidas para a lixeira e continuam ao lado do baralho:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Os cartões de %1 foram mesclados, e a cópia continua ao lado do baralho.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>O arquivo de baralho %1 não existe.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>O arquivo de baralho %1 é um link que outro usuário criou em uma pasta aberta a todos; o Mnemoria não grava através dele.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>O arquivo de baralho %1 é um link para um arquivo que não existe.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>O sistema se recusou a gravar o arquivo de baralho %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>O arquivo “%1” não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>“%1” é uma pasta ou um arquivo especial, não um arquivo de cartões.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>O arquivo “%1” é grande demais para importar: mais de %2 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler o arquivo “%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>O arquivo “%1” está vazio.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>O arquivo “%1” não é um arquivo de texto com cartões.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Umas aspas abertas na linha %1 nunca são fechadas, então os cartões seguintes não podem ser separados.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>O arquivo tem linhas de cabeçalho, mas nenhum cartão.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>O arquivo não tem nenhum cartão.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>O arquivo a importar é o próprio baralho.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>O separador “%1” não aparece em nenhum lugar de “%2”.</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo de baralho %1.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Os cartões não foram importados.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>A exportação sobrescreveria o próprio baralho.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>O baralho não foi exportado.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Nenhuma linha do arquivo tem uma coluna %1 para as perguntas.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n som</numerusform>
            <numerusform>%n sons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n som</numerusform>
            <numerusform>%n sons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Deixados de fora: %1 e %2 (os baralhos guardam só texto)</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Deixados de fora: %1 (os baralhos guardam só texto)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 é uma pasta ou um arquivo especial, não um arquivo de baralho.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>O arquivo de baralho %1 é somente leitura.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Outra cópia do Mnemoria está alterando o arquivo de baralho %1 agora. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>O nome %1 é longo demais para um nome de arquivo.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>O arquivo de baralho %1 não está mais na pasta de trabalho.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>O sistema informou: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 é um link criado por outro usuário em uma pasta em que outros podem gravar. O Mnemoria não altera o arquivo para o qual ele aponta.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 é um link para um arquivo que não existe. O Mnemoria não cria arquivos por meio de links.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>O sistema não conseguiu confirmar que a alteração no arquivo de baralho %1 chegou ao disco, por isso ela pode se perder se faltar energia.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Não confirmado no disco</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 tem mais de %2 MB, muito mais do que qualquer conjunto de cartões, por isso o Mnemoria não o lê.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 contém dados binários, não o texto de um conjunto de cartões, por isso o Mnemoria não o lê.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 é uma pasta ou um arquivo especial, não um arquivo comum.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>O arquivo %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>O nome %1 é longo demais para um nome de arquivo.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>A pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 é um link que outro usuário criou numa pasta em que outros podem gravar. O Mnemoria não grava através dele.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 é um link para um arquivo que não existe. O Mnemoria não cria arquivos através de links.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>O sistema não conseguiu confirmar que o arquivo %1 chegou ao disco, por isso ele pode se perder se faltar energia.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>O sistema recusou a gravação do arquivo %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Dobre o cartão na linha, com a pergunta e a resposta para fora. Se quiser, corte o papel que sobrar.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Corte as tiras nas marcas e depois dobre cada tira na sua linha, com a pergunta e a resposta para fora.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – página %2 de %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Avaliar o cartão</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 De novo</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Esquecido: mostrar de novo em breve</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Difícil</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Lembrado com esforço</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Bom</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Lembrado</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Fácil</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Lembrado na hora</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importar cartões</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Cartões de %1</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (little-endian)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (big-endian)</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>Co&amp;dificação:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Outro texto</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Texto separador</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Entre &amp;pergunta e resposta:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>um fim de linha</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Lados em &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>Em um baralho &amp;novo:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Nome do novo baralho</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>No baralho &amp;exibido</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Destino dos cartões:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Digite o texto entre a pergunta e a resposta.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n cartão será adicionado; ignorados %1: duplicados %2, perguntas vazias %3</numerusform>
            <numerusform>%n cartões serão adicionados; ignorados %1: duplicados %2, perguntas vazias %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (no primeiro MB do arquivo; o restante é lido ao importar)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>O separador nunca aparece: todos os cartões ficarão com a resposta vazia.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, caracteres que o baralho não pode guardar %1 (será perguntado se o baralho deve ser convertido para UTF-8 para eles)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Entre car&amp;tões:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>A primeira &amp;linha nomeia as colunas</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Coluna da pergunta</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Coluna da per&amp;gunta:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Coluna da resposta</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Coluna da &amp;resposta:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Só as colunas de pergunta e resposta são importadas; as demais são ignoradas.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>Re&amp;tenção desejada...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>Cartões &amp;novos por dia...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Digite um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>A parte dos cartões que você quer lembrar quando chegar a hora de revisá-los, em porcentagem (%1 a %2). Uma parte maior traz os cartões mais cedo e significa mais revisões. Agora: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Retenção desejada</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Quantos cartões novos “Revisar cartões pendentes” traz por dia (0 a %1). Agora: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Cartões novos por dia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>O cartão exibido será removido permanentemente. Deseja continuar?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>O cartão não foi excluído: não foi possível regravar o arquivo de baralho %1.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Não excluído</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Cartão excluído!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Atenção! Deseja excluir o baralho %1?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Não foi possível excluir o arquivo de baralho %1, então o baralho continua aberto.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Baralho excluído.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>O arquivo de baralho %1 não pode ser movido para a lixeira. Deseja excluí-lo definitivamente?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Este cartão é longo demais para ser editado: um lado com mais de %Ln caractere não cabe inteiro nas caixas de edição. O cartão continua como está.</numerusform>
            <numerusform>Este cartão é longo demais para ser editado: um lado com mais de %Ln caracteres não cabe inteiro nas caixas de edição. O cartão continua como está.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Longo demais para editar</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>O lado A e o lado B precisam ter conteúdo. Clique em “Cancelar” para sair sem fazer alterações.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Suas alterações não foram salvas: não foi possível gravá-las no arquivo de baralho %1, que continua com o cartão como estava.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Seu cartão foi editado, mas o arquivo de baralho %1 tem antes dele uma linha em branco ou um cartão sem pergunta, então o cartão editado não será exibido quando o baralho for aberto.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Cartão oculto</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Seu cartão foi editado com sucesso no baralho %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Nenhum cartão está sendo exibido: não há nada para alterar ou excluir.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Nenhum cartão</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>O cartão %1 não pode ser alterado nem excluído: só os primeiros 1000 cartões de um baralho podem ser exibidos, e as caixas do cartão ainda mostram o cartão 1000. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Cartão não carregado</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Adicionar cartões</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Não criado</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Dê um nome ao seu baralho de cartões e clique em OK</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Nome do baralho</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>O nome de um baralho não pode conter / nem \ nem ser . ou .., porque cada baralho é um arquivo na pasta de trabalho. Escolha outro nome.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Esse arquivo já existe. Deseja adicionar mais cartões a ele?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Responda, por favor</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Não foi possível criar o arquivo de baralho %1.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Seu cartão foi adicionado com sucesso ao baralho %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Seu cartão não foi salvo: não foi possível gravá-lo no arquivo de baralho %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Seu cartão foi gravado no arquivo de baralho %1, mas não será exibido: uma linha em branco ou um cartão sem pergunta mais acima no arquivo encerra o baralho ali.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Pergunta repetida. Digite uma pergunta diferente.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Seu cartão não foi salvo: não foi possível ler o arquivo de baralho %1 para procurar a mesma pergunta.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Você não digitou nada. Deseja sair?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Tem certeza de que deseja parar de adicionar cartões?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Cartão número %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Total de cartões:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Dobre o cartão seguindo a linha. Se faltar texto, escolha uma fonte menor e imprima de novo. Corte o papel que sobrar, se quiser.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Um momento, ajustando o rápido…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>&amp;Cartão: lado A</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Ver a próxima pergunta</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Cartão: lado &amp;B</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Ver a resposta</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Ir para o cartão com este número</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Digite o número do cartão</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Lento: não</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Mãos livres: os cartões passam sozinhos devagar</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>&amp;Rápido: não</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Mãos livres: os cartões passam sozinhos depressa</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Misturar: não</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Embaralhar os cartões</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Crie seus próprios cartões abaixo</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Edite o cartão abaixo</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Lado A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Lado B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>&amp;Sair da entrada</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>Sal&amp;var este cartão</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Novo baralho</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Abrir baralho</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Imprimir cartão</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Editar cartão</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Adicionar cartão</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>E&amp;xcluir cartão</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Baralho:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Lado A do cartão exibido</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Lado B do cartão exibido, vazio até que “Cartão: lado B” o mostre</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Número do cartão</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Passagem lenta</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Passagem rápida</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>O número do cartão exibido; 0 ou nada quando nenhum é mostrado</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Linha de dobra</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Lado A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>A pergunta do cartão, até %Ln caractere</numerusform>
            <numerusform>A pergunta do cartão, até %Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Lado B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>A resposta do cartão, até %Ln caractere</numerusform>
            <numerusform>A resposta do cartão, até %Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Adiciona o cartão digitado ao fim do arquivo de baralho</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Pergunta antes, depois sai da entrada e mostra o último cartão do baralho</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Grava o cartão alterado no arquivo de baralho, onde ele passa a ser o último cartão</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Sai da edição sem salvar e mostra o último cartão do baralho</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>&amp;Rápido: sim</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Lento: sim</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Cartões – passagem automática ativada</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Cartões</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Baralho de cartões</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>O arquivo não existe ou está em outra pasta.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>Este arquivo não tem cartões. Deseja adicionar alguns?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Cartão número %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Você precisa digitar um número de cartão</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Número de cartão fora do intervalo</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fora do intervalo</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Misturar: sim</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>O cartão não foi excluído: o arquivo de baralho %1 não tem mais o cartão como ele era mostrado. Ele foi alterado por outro programa.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>O cartão foi excluído.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Suas alterações não foram salvas: o arquivo de baralho %1 não tem mais o cartão como ele era mostrado. Ele foi alterado por outro programa.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Seu cartão foi editado.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>I&amp;mportar cartões…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Exportar baralho…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Imprimir &amp;baralho…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Excluir &amp;baralho</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>O arquivo de baralho %1 foi criado.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Seu cartão foi adicionado.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>A leitura do arquivo de baralho %1 parou após o cartão %2: a linha seguinte está em branco ou tem um cartão sem pergunta, e ali um baralho termina.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>A leitura do arquivo de baralho %1 parou antes do primeiro cartão: o arquivo começa com uma linha em branco ou um cartão sem pergunta, e ali um baralho termina.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Os cartões depois dela continuam no arquivo, mas não são mostrados; remova a linha em branco (num editor de texto, por exemplo) para vê-los.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Leitura interrompida</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>não foi possível desenhar as páginas</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Não impresso</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Nenhuma impressora está configurada para imprimir o cartão. Deseja salvá-lo como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Imprimir cartão</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>cartão</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>O cartão não foi impresso: a impressora não conseguiu imprimi-lo.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>O baralho não foi impresso: não foi possível ler o arquivo dele.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>O baralho não foi impresso: ele não tem nenhum cartão.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Nenhuma impressora está configurada para imprimir o baralho. Deseja salvá-lo como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Imprimir baralho</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>O baralho não foi impresso: a impressora não conseguiu imprimi-lo.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>O arquivo PDF %1 não foi salvo: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Não salvo</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Progresso: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Cartões pendentes nos próximos 30 dias</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Revisões dos últimos 30 dias</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>ainda sem avaliações</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Cartões novos: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>Aprendendo: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Aprendidos: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>Pendentes hoje: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>Pendentes nos próximos 7 dias: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>Pendentes nos próximos 30 dias: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Revisões dos últimos 30 dias: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Lembrados nos últimos 30 dias: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Imprimir baralho</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Baralhos &amp;recentes</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>O registro de revisões deste conjunto não pode ser gravado, então as avaliações não são guardadas. O estudo continua sem avaliação.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Registro de revisões</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>Esse foi o último cartão desta revisão. Você pode continuar estudando os cartões livremente.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Revisão concluída</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Nenhum cartão está pendente agora. O próximo vence em %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Nenhum cartão está pendente agora.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Você pode continuar estudando os cartões livremente.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Revisar cartões pendentes</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>Nenhum cartão foi avaliado como “De novo” na última sessão.</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Cartões errados</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>O registro de revisões deste conjunto, %1, é uma pasta ou um arquivo especial, não um arquivo comum.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>O registro de revisões deste conjunto, %1, é um link, e um registro de revisões nunca é gravado através de um link.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>O registro de revisões deste conjunto, %1, pertence a outro usuário, em uma pasta na qual outros podem gravar.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>O nome do registro de revisões deste conjunto seria longo demais para o sistema de arquivos.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>O registro de revisões deste conjunto, %1, não pode ser lido.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>O registro de revisões deste conjunto, %1, não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>A avaliação está desligada: as avaliações não seriam guardadas. O estudo continua.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Avaliação desligada</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>falta %n</numerusform>
            <numerusform>faltam %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 enquanto você digitava; o baralho foi lido novamente.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 desde que ele foi lido, então nada foi feito. O baralho exibido agora é o que o arquivo contém: confira-o e escolha o comando novamente.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Baralho alterado</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>O arquivo de baralho %1 sumiu: outro programa o moveu, renomeou ou excluiu. Abra-o novamente quando ele voltar.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>O arquivo de baralho %1 foi substituído por uma pasta ou um arquivo especial, que não é um baralho. Abra-o novamente quando ele voltar a ser um arquivo de baralho.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 e agora ele não pode ser lido. Abra-o novamente quando ele puder ser lido.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 e agora ele não contém nenhum cartão.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 e ele foi lido novamente; a leitura parou depois do cartão %2 numa linha em branco ou num cartão sem pergunta.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 e ele foi lido novamente; o cartão exibido não está mais nele, então o baralho recomeça no cartão 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Outro programa alterou o arquivo de baralho %1 e ele foi lido novamente.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>Ordem de embaralhamento &amp;repetível</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>Est&amp;udo</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Revisar cartões pendentes</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>Cartões &amp;errados</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progresso...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>O cartão que você digitou não foi salvo. Deseja fechar o programa e perdê-lo?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Não salvo</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Converter o baralho para UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>O arquivo de baralho %1 está gravado em Windows-1252, que não comporta estes caracteres: %2

Converter o baralho para UTF-8, que comporta todos os idiomas? Todos os cartões continuam como estão, mas versões antigas do Mnemoria os mostrariam embaralhados. Se você escolher Não, seu cartão não é salvo e o baralho continua como está.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Seu cartão não foi salvo: não foi possível converter o arquivo de baralho %1 para UTF-8, e ele continua como estava.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>O arquivo de baralho %1 foi convertido para UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Um arquivo de baralho a abrir. A pasta dele passa a ser a pasta de trabalho.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: um arquivo de baralho por vez</translation>
    </message>
</context>
</TS>
