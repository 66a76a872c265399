<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Importar tarjetas</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Exportar mazo</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Ya existe un mazo llamado %1. Elija otro nombre, o abra ese mazo e importe las tarjetas en él.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Importando tarjetas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n tarjeta importada; omitidas %1: duplicadas %2, preguntas vacías %3</numerusform>
            <numerusform>%n tarjetas importadas; omitidas %1: duplicadas %2, preguntas vacías %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, caracteres que el mazo no puede guardar %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Antes de ellas hay una tarjeta con la pregunta vacía, así que el mazo no las muestra.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Texto separado por tabulaciones para programas de tarjetas</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Valores separados por comas para hojas de cálculo</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>%n tarjeta exportada a %1</numerusform>
            <numerusform>%n tarjetas exportadas a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>El archivo de mazo %1 está guardado en Windows-1252, que no puede contener los caracteres de %n de las tarjetas que se van a importar.

¿Convertir el mazo a UTF-8, que admite todos los idiomas? Todas sus tarjetas quedan como están, pero las versiones antiguas de Mnemoria las mostrarían ilegibles. Si elige No, esas tarjetas se omiten y se importan las demás.</numerusform>
            <numerusform>El archivo de mazo %1 está guardado en Windows-1252, que no puede contener los caracteres de %n de las tarjetas que se van a importar.

¿Convertir el mazo a UTF-8, que admite todos los idiomas? Todas sus tarjetas quedan como están, pero las versiones antiguas de Mnemoria las mostrarían ilegibles. Si elige No, esas tarjetas se omiten y se importan las demás.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Las tarjetas se importaron.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Esta cara contiene %1 carácter; solo se muestra su comienzo.</numerusform>
            <numerusform>Esta cara contiene %1 caracteres; solo se muestra su comienzo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Tamaño de letra</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>Letra &amp;pequeña</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>Letra &amp;mediana</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>Letra &amp;grande</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>Letra más g&amp;rande</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>Letra &amp;enorme</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>C&amp;olor de letra</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Negro</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Imprimir mazo</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Cada tarjeta se imprime como una tira, con la pregunta y la respuesta a cada lado de una línea de pliegue.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Tarjetas por página:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Estudie mazos de tarjetas de preguntas y respuestas.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Tareas que se ejecutan sin ventana:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>añade al mazo las tarjetas de un archivo CSV, separado por tabulaciones u otro archivo de texto (el mazo se crea si falta)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>escribe el mazo como texto separado por tabulaciones para otros programas de tarjetas, o como CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>imprime el mazo entero como hojas para plegar en un archivo PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Añade las tarjetas del archivo de texto al mazo indicado con --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>El mazo al que --import añade tarjetas.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Lo que separa pregunta y respuesta (tab, comma, semicolon o cualquier texto); si no se indica, se deduce.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Lo que separa las tarjetas, cuando no es un fin de línea.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Escribe el mazo en el archivo indicado con --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>El archivo que escribe --export.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv o csv; si no se indica, según el nombre del archivo de --to.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Imprime el mazo como hojas para plegar en un archivo PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Cuántas tarjetas pone --print-pdf en cada página.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>La primera fila nombra las columnas y no es una tarjeta (sin esta opción, --import lee cada fila como tarjeta).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>La columna de la pregunta y la de la respuesta, contadas desde 1 (2,1 pregunta la segunda columna); sin esta opción, las dos primeras columnas que no son tipo de nota, mazo ni etiquetas.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 ocupa más de %2 MB, demasiado para una copia de un mazo; no se lee.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 no es un archivo de mazo.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 no se puede leer.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n tarjeta nueva, %2 con otra respuesta que la del mazo</numerusform>
            <numerusform>%1: %n tarjetas nuevas, %2 con otra respuesta que la del mazo</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Copias en conflicto encontradas</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Se dejan como están:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Una herramienta de sincronización dejó copias en conflicto del archivo de mazo %1 junto a él, pero ninguna se puede combinar.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Una herramienta de sincronización dejó copias en conflicto del archivo de mazo %1 junto a él:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Algunas de sus tarjetas tienen caracteres que el mazo no puede guardar, así que el mazo se convertirá a UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>¿Quiere combinarlas con el mazo? Después, cada copia combinada irá a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n tarjeta de las copias tiene la pregunta de una tarjeta del mazo pero otra respuesta. ¿Quiere conservar ambas respuestas, como dos tarjetas? No conserva solo la respuesta del mazo.</numerusform>
            <numerusform>%n tarjetas de las copias tienen la pregunta de una tarjeta del mazo pero otra respuesta. ¿Quiere conservar ambas respuestas, como dos tarjetas? No conserva solo la respuesta del mazo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 no se pudo volver a leer, así que no se combinó.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 no se combinó.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Las tarjetas se combinaron, pero estas copias no se pudieron mover a la papelera y siguen junto al mazo:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Las tarjetas de %1 se combinaron, y la copia sigue junto al mazo.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>El archivo de mazo %1 no existe.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>El archivo de mazo %1 es un enlace que otro usuario creó en una carpeta abierta a todos; Mnemoria no escribe a través de él.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>El archivo de mazo %1 es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>El sistema se negó a escribir el archivo de mazo %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>«%1» es una carpeta o un archivo especial, no un archivo de tarjetas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>El archivo «%1» es demasiado grande para importarlo: más de %2 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer el archivo «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>El archivo «%1» está vacío.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>El archivo «%1» no es un archivo de texto con tarjetas.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Unas comillas abiertas en la línea %1 nunca se cierran, así que las tarjetas que siguen no se pueden distinguir.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>El archivo tiene líneas de encabezado, pero ninguna tarjeta.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>El archivo no tiene ninguna tarjeta.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>El archivo que se va a importar es el propio mazo.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>El separador «%1» no aparece en ningún lugar de «%2».</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>No se pudo leer el archivo de mazo %1.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Las tarjetas no se importaron.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>La exportación sobrescribiría el propio mazo.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>El mazo no se exportó.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Ninguna fila del archivo tiene una columna %1 para las preguntas.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n sonido</numerusform>
            <numerusform>%n sonidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n sonido</numerusform>
            <numerusform>%n sonidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Se omitieron: %1 y %2 (los mazos solo guardan texto)</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Se omitieron: %1 (los mazos solo guardan texto)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 es una carpeta o un archivo especial, no un archivo de mazo.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>El archivo de mazo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Otra copia de Mnemoria está modificando ahora el archivo de mazo %1. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>El nombre %1 es demasiado largo para un nombre de archivo.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>El archivo de mazo %1 ya no está en la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>El sistema informó: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 es un enlace que otro usuario creó en una carpeta en la que otros pueden escribir. Mnemoria no modifica el archivo al que apunta.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 es un enlace a un archivo que no existe. Mnemoria no crea archivos a través de enlaces.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>El sistema no pudo confirmar que el cambio en el archivo de mazo %1 llegó al disco, así que podría perderse si se corta la corriente.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Sin confirmar en el disco</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 ocupa más de %2 MB, mucho más que cualquier juego de tarjetas, así que Mnemoria no lo lee.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 contiene datos binarios, no el texto de un juego de tarjetas, así que Mnemoria no lo lee.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 es una carpeta o un archivo especial, no un archivo normal.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>El archivo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>El nombre %1 es demasiado largo para un nombre de archivo.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 es un enlace que otro usuario creó en una carpeta en la que otros pueden escribir. Mnemoria no escribe a través de él.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 es un enlace a un archivo que no existe. Mnemoria no crea archivos a través de enlaces.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>El sistema no pudo confirmar que el archivo %1 llegó al disco, así que podría perderse si se corta la corriente.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>El sistema se negó a escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Doble la tarjeta por la línea, con la pregunta y la respuesta hacia fuera. Recorte el papel sobrante si lo desea.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Corte las tiras por las marcas y luego doble cada tira por su línea, con la pregunta y la respuesta hacia fuera.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Tarjeta</translation>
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
        <translation>Calificar la tarjeta</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 Otra vez</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Olvidada: mostrarla pronto otra vez</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Difícil</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Recordada con esfuerzo</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Bien</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Recordada</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Fácil</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Recordada al instante</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importar tarjetas</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Tarjetas de %1</translation>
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
        <translation>Co&amp;dificación:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Otro texto</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Texto separador</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Entre &amp;pregunta y respuesta:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>un fin de línea</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Las caras son &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>En un mazo &amp;nuevo:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Nombre del mazo nuevo</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>En el mazo &amp;mostrado</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Destino de las tarjetas:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Escriba el texto que separa la pregunta de la respuesta.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Se añadirá %n tarjeta; omitidas %1: duplicadas %2, preguntas vacías %3</numerusform>
            <numerusform>Se añadirán %n tarjetas; omitidas %1: duplicadas %2, preguntas vacías %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (en el primer MB del archivo; el resto se lee al importar)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>El separador no aparece nunca: todas las tarjetas tendrán la respuesta vacía.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, caracteres que el mazo no puede guardar %1 (se le preguntará si desea convertir el mazo a UTF-8 para ellos)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Entre &amp;tarjetas:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>La primera &amp;fila nombra las columnas</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Columna de la pregunta</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Columna de la pre&amp;gunta:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Columna de la respuesta</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Columna de la respuest&amp;a:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Solo se importan las columnas de pregunta y respuesta; las demás se ignoran.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>Re&amp;tención deseada...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>Tarjetas &amp;nuevas por día...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Escriba un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>La proporción de tarjetas que quiere recordar cuando toque repasarlas, en porcentaje (%1 a %2). Una proporción mayor trae las tarjetas antes y supone más repasos. Ahora: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Retención deseada</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Cuántas tarjetas nuevas trae cada día «Repasar tarjetas pendientes» (0 a %1). Ahora: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Tarjetas nuevas por día</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>La tarjeta mostrada se eliminará de forma permanente. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>La tarjeta no se eliminó: no se pudo reescribir el archivo de mazo %1.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>No eliminado</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>¡Tarjeta eliminada!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>¡Atención! ¿Desea eliminar el mazo %1?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>No se pudo eliminar el archivo de mazo %1, así que el mazo sigue abierto.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Mazo eliminado.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>El archivo de mazo %1 no se puede mover a la papelera. ¿Desea eliminarlo definitivamente?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Esta tarjeta es demasiado larga para editarla: una cara de más de %Ln carácter no cabe entera en los cuadros de edición. La tarjeta queda como está.</numerusform>
            <numerusform>Esta tarjeta es demasiado larga para editarla: una cara de más de %Ln caracteres no cabe entera en los cuadros de edición. La tarjeta queda como está.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Demasiado larga para editar</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>La cara A y la cara B deben tener contenido. Pulse «Cancelar» para salir sin hacer cambios.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Sus cambios no se guardaron: no se pudieron escribir en el archivo de mazo %1, que sigue conteniendo la tarjeta como estaba.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Su tarjeta se editó, pero el archivo de mazo %1 contiene antes una línea en blanco o una tarjeta sin pregunta, así que la tarjeta editada no se mostrará al abrir el mazo.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Tarjeta oculta</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Su tarjeta se editó correctamente en el mazo %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>No se muestra ninguna tarjeta: no hay nada que cambiar ni eliminar.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Ninguna tarjeta</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>La tarjeta %1 no se puede cambiar ni eliminar: solo se pueden mostrar las primeras 1000 tarjetas de un mazo, y los cuadros de la tarjeta aún muestran la tarjeta 1000. No se cambió nada.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Tarjeta no cargada</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Añadir tarjetas</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>No creado</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Escriba un nombre para su mazo de tarjetas y pulse Aceptar</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Nombre del mazo</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>El nombre de un mazo no puede contener / ni \ ni ser . o .., porque cada mazo es un archivo de la carpeta de trabajo. Elija otro nombre.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Ese archivo ya existe. ¿Desea añadirle más tarjetas?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Responda, por favor</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>No se pudo crear el archivo de mazo %1.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Su tarjeta se añadió correctamente al mazo %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Su tarjeta no se guardó: no se pudo escribir en el archivo de mazo %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Su tarjeta se escribió en el archivo de mazo %1, pero no se mostrará: una línea en blanco o una tarjeta sin pregunta anterior en el archivo termina ahí el mazo.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Pregunta duplicada. Escriba una pregunta distinta.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Su tarjeta no se guardó: no se pudo leer el archivo de mazo %1 para buscar la misma pregunta.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>No ha escrito nada. ¿Desea salir?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>¿Seguro que desea dejar de añadir tarjetas?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Tarjeta número %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Total de tarjetas:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Doble la tarjeta siguiendo la línea. Si falta texto, elija una letra más pequeña e imprima de nuevo. Recorte el papel sobrante si lo desea.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Un momento, ajustando el rápido…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>&amp;Cara A de la tarjeta</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Ver la siguiente pregunta</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Cara &amp;B de la tarjeta</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Ver la respuesta</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Ir a la tarjeta con este número</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Escriba el número de tarjeta</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Lento: no</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Manos libres: las tarjetas pasan solas despacio</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>&amp;Rápido: no</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Manos libres: las tarjetas pasan solas deprisa</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Mezclar: no</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Mezclar las tarjetas</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Cree sus propias tarjetas aquí abajo</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Edite la tarjeta aquí abajo</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Cara A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Cara B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>&amp;Salir de la entrada</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>&amp;Guardar tarjeta</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Nuevo mazo</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Abrir mazo</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Imprimir tarjeta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Editar tarjeta</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Añadir tarjeta</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>E&amp;liminar tarjeta</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Mazo:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Cara A de la tarjeta mostrada</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Cara B de la tarjeta mostrada, vacía hasta que «Cara B de la tarjeta» la muestra</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Número de tarjeta</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Pase lento</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Pase rápido</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>El número de la tarjeta mostrada; 0 o nada cuando no se muestra ninguna</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Línea de doblez</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Cara A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>La pregunta de la tarjeta, hasta %Ln carácter</numerusform>
            <numerusform>La pregunta de la tarjeta, hasta %Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Cara B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>La respuesta de la tarjeta, hasta %Ln carácter</numerusform>
            <numerusform>La respuesta de la tarjeta, hasta %Ln caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Añade la tarjeta escrita al final del archivo de mazo</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Pregunta primero; después sale de la entrada y muestra la última tarjeta del mazo</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Escribe la tarjeta cambiada en el archivo de mazo, donde pasa a ser la última tarjeta</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Sale de la edición sin guardar y muestra la última tarjeta del mazo</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>&amp;Rápido: sí</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Lento: sí</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Tarjetas – pase automático activado</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Tarjetas</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Mazo de tarjetas</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>El archivo no existe o está en otra carpeta.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>Este archivo no contiene tarjetas. ¿Desea añadir algunas?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Tarjeta número %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Debe escribir un número de tarjeta</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Número de tarjeta fuera de rango</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Mezclar: sí</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>La tarjeta no se eliminó: el archivo de mazo %1 ya no contiene la tarjeta tal como se mostraba. Otro programa lo modificó.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>La tarjeta se eliminó.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Sus cambios no se guardaron: el archivo de mazo %1 ya no contiene la tarjeta tal como se mostraba. Otro programa lo modificó.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Su tarjeta se editó.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>Imp&amp;ortar tarjetas…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Exportar mazo…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Imprimir &amp;mazo…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Eliminar &amp;mazo</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Se creó el archivo de mazo %1.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Se añadió su tarjeta.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>La lectura del archivo de mazo %1 se detuvo tras la tarjeta %2: la línea siguiente está vacía o tiene una tarjeta sin pregunta, y ahí termina un mazo.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>La lectura del archivo de mazo %1 se detuvo antes de su primera tarjeta: el archivo empieza con una línea vacía o una tarjeta sin pregunta, y ahí termina un mazo.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Las tarjetas posteriores siguen en el archivo pero no se muestran; elimine la línea vacía (en un editor de texto, por ejemplo) para verlas.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Lectura detenida</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>No impresa</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada para imprimir la tarjeta. ¿Desea guardarla como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Imprimir tarjeta</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>tarjeta</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>La tarjeta no se imprimió: la impresora no pudo imprimirla.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>El mazo no se imprimió: no se pudo leer su archivo.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>El mazo no se imprimió: no contiene ninguna tarjeta.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada para imprimir el mazo. ¿Desea guardarlo como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Imprimir mazo</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>El mazo no se imprimió: la impresora no pudo imprimirlo.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>El archivo PDF %1 no se guardó: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>No guardado</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Progreso: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Tarjetas pendientes en los próximos 30 días</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Repasos de los últimos 30 días</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>aún sin calificaciones</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Tarjetas nuevas: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>En aprendizaje: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Aprendidas: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>Pendientes hoy: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>Pendientes en los próximos 7 días: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>Pendientes en los próximos 30 días: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Repasos de los últimos 30 días: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Recordadas en los últimos 30 días: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Imprimir mazo</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Mazos &amp;recientes</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>No se puede escribir el registro de repasos de este juego, así que las calificaciones no se guardan. Puede seguir estudiando sin calificar.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Registro de repasos</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>Esa era la última tarjeta de este repaso. Puede seguir estudiando las tarjetas libremente.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Repaso terminado</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Ahora no hay ninguna tarjeta pendiente. La próxima toca el %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Ahora no hay ninguna tarjeta pendiente.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Puede seguir estudiando las tarjetas libremente.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Repasar tarjetas pendientes</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>En la última sesión ninguna tarjeta se calificó «Otra vez».</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Tarjetas falladas</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>El registro de repasos de este juego, %1, es una carpeta o un archivo especial, no un archivo normal.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>El registro de repasos de este juego, %1, es un enlace, y un registro de repasos nunca se escribe a través de un enlace.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>El registro de repasos de este juego, %1, pertenece a otro usuario, en una carpeta en la que otros pueden escribir.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>El nombre del registro de repasos de este juego sería demasiado largo para el sistema de archivos.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>No se puede leer el registro de repasos de este juego, %1.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>No se puede leer el registro de repasos de este juego, %1: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>La calificación está desactivada: las calificaciones no se guardarían. Puede seguir estudiando.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Calificación desactivada</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>queda %n</numerusform>
            <numerusform>quedan %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Otro programa cambió el archivo de mazo %1 mientras escribía; el mazo se ha vuelto a leer.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Otro programa cambió el archivo de mazo %1 desde que se leyó, así que no se hizo nada. El mazo en pantalla es ahora lo que contiene el archivo: revíselo y elija de nuevo el comando.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Mazo cambiado</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>El archivo de mazo %1 ya no está: otro programa lo movió, le cambió el nombre o lo eliminó. Ábralo de nuevo cuando vuelva a estar.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>El archivo de mazo %1 fue sustituido por una carpeta o un archivo especial, que no es un mazo. Ábralo de nuevo cuando vuelva a ser un archivo de mazo.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Otro programa cambió el archivo de mazo %1 y ahora no se puede leer. Ábralo de nuevo cuando se pueda leer.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Otro programa cambió el archivo de mazo %1 y ahora no contiene ninguna tarjeta.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Otro programa cambió el archivo de mazo %1 y se ha vuelto a leer; la lectura se detuvo después de la tarjeta %2 en una línea en blanco o una tarjeta sin pregunta.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Otro programa cambió el archivo de mazo %1 y se ha vuelto a leer; la tarjeta en pantalla ya no está en él, así que el mazo vuelve a empezar en la tarjeta 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Otro programa cambió el archivo de mazo %1 y se ha vuelto a leer.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>Orden de &amp;barajado repetible</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>Est&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Repasar tarjetas pendientes</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>Tarjetas &amp;falladas</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progreso...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>La tarjeta que escribió no se ha guardado. ¿Desea cerrar el programa y perderla?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>No guardado</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Convertir el mazo a UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>El archivo de mazo %1 está guardado en Windows-1252, que no puede contener estos caracteres: %2

¿Convertir el mazo a UTF-8, que admite todos los idiomas? Todas sus tarjetas quedan como están, pero las versiones antiguas de Mnemoria las mostrarían ilegibles. Si elige No, su tarjeta no se guarda y el mazo queda como está.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Su tarjeta no se guardó: el archivo de mazo %1 no se pudo convertir a UTF-8 y sigue como estaba.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>El archivo de mazo %1 se convirtió a UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Un archivo de mazo que abrir. Su carpeta pasa a ser la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: solo un archivo de mazo cada vez</translation>
    </message>
</context>
</TS>
