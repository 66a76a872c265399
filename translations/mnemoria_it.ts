<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Importa schede</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Esporta mazzo</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Esiste già un mazzo chiamato %1. Scegli un altro nome, oppure apri quel mazzo e importa le schede al suo interno.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Importazione delle schede...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n scheda importata; saltate %1: duplicati %2, domande vuote %3</numerusform>
            <numerusform>%n schede importate; saltate %1: duplicati %2, domande vuote %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, caratteri che il mazzo non può contenere %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Prima di esse c&apos;è una scheda con la domanda vuota, quindi il mazzo non le mostra.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Testo separato da tabulazioni per programmi di schede</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Valori separati da virgole per fogli di calcolo</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>%n scheda esportata in %1</numerusform>
            <numerusform>%n schede esportate in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>Il file di mazzo %1 è salvato in Windows-1252, che non può contenere i caratteri di %n delle schede da importare.

Convertire il mazzo in UTF-8, che supporta tutte le lingue? Tutte le sue schede restano come sono, ma le versioni precedenti di Mnemoria le mostrerebbero illeggibili. Se scegli No, quelle schede vengono saltate e le altre importate.</numerusform>
            <numerusform>Il file di mazzo %1 è salvato in Windows-1252, che non può contenere i caratteri di %n delle schede da importare.

Convertire il mazzo in UTF-8, che supporta tutte le lingue? Tutte le sue schede restano come sono, ma le versioni precedenti di Mnemoria le mostrerebbero illeggibili. Se scegli No, quelle schede vengono saltate e le altre importate.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Le schede sono state importate.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Questo lato contiene %1 carattere; ne viene mostrato solo l&apos;inizio.</numerusform>
            <numerusform>Questo lato contiene %1 caratteri; ne viene mostrato solo l&apos;inizio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Dimensione testo</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>Testo &amp;piccolo</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>Testo &amp;medio</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>Testo &amp;grande</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>Testo più g&amp;rande</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>Testo &amp;enorme</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>&amp;Colore testo</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rosso</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Nero</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Stampa mazzo</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Ogni scheda viene stampata come una striscia, con la domanda e la risposta ai due lati di una linea di piegatura.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Schede per pagina:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Studia mazzi di schede con domande e risposte.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Operazioni che si eseguono senza finestra:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>aggiunge al mazzo le schede di un file CSV, separato da tabulazioni o di altro testo (il mazzo viene creato se manca)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>scrive il mazzo come testo separato da tabulazioni per altri programmi di schede, o come CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>stampa l&apos;intero mazzo come fogli da piegare in un file PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Aggiunge le schede del file di testo al mazzo indicato da --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>Il mazzo a cui --import aggiunge le schede.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Ciò che separa domanda e risposta (tab, comma, semicolon o qualsiasi testo); se non indicato, viene dedotto.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Ciò che separa le schede, quando non è un fine riga.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Scrive il mazzo nel file indicato da --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>Il file che --export scrive.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv o csv; se non indicato, dal nome del file di --to.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Stampa il mazzo come fogli da piegare in un file PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Quante schede --print-pdf mette su una pagina.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>La prima riga dà i nomi alle colonne e non è una scheda (senza questa opzione --import legge ogni riga come scheda).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>La colonna della domanda e quella della risposta, contate da 1 (2,1 chiede la seconda colonna); senza questa opzione, le prime due colonne che non sono tipo di nota, mazzo o etichette.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 supera %2 MB, troppo per una copia di un mazzo; non viene letto.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 non è un file di mazzo.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 non può essere letto.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n nuova scheda, %2 con una risposta diversa da quella del mazzo</numerusform>
            <numerusform>%1: %n nuove schede, %2 con una risposta diversa da quella del mazzo</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Copie in conflitto trovate</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Lasciate come sono:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Uno strumento di sincronizzazione ha lasciato copie in conflitto del file di mazzo %1 accanto a esso, ma nessuna può essere unita.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Uno strumento di sincronizzazione ha lasciato copie in conflitto del file di mazzo %1 accanto a esso:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Alcune delle loro schede contengono caratteri che il mazzo non può memorizzare, quindi il mazzo sarà convertito in UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Vuoi unirle al mazzo? Ogni copia unita andrà poi nel cestino.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n scheda delle copie ha la domanda di una scheda del mazzo ma un&apos;altra risposta. Vuoi tenere entrambe le risposte, come due schede? No tiene solo la risposta del mazzo.</numerusform>
            <numerusform>%n schede delle copie hanno la domanda di una scheda del mazzo ma un&apos;altra risposta. Vuoi tenere entrambe le risposte, come due schede? No tiene solo la risposta del mazzo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 non è stato possibile rileggerlo, quindi non è stato unito.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 non è stato unito.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Le schede sono state unite, ma queste copie non è stato possibile spostarle nel cestino e restano accanto al mazzo:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Le schede di %1 sono state unite, e la copia resta accanto al mazzo.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>Il file di mazzo %1 non esiste.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>Il file di mazzo %1 è un collegamento creato da un altro utente in una cartella aperta a tutti; Mnemoria non scrive attraverso di esso.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>Il file di mazzo %1 è un collegamento a un file che non esiste.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>Il sistema ha rifiutato di scrivere il file di mazzo %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>«%1» è una cartella o un file speciale, non un file di schede.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>Il file «%1» è troppo grande per essere importato: più di %2 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Non è stato possibile leggere il file «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Il file «%1» è vuoto.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>Il file «%1» non è un file di testo con schede.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Le virgolette aperte alla riga %1 non vengono mai chiuse, quindi le schede successive non si possono distinguere.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>Il file contiene righe di intestazione ma nessuna scheda.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Il file non contiene schede.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>Il file da importare è il mazzo stesso.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>Il separatore «%1» non compare da nessuna parte in «%2».</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Non è stato possibile leggere il file di mazzo %1.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Le schede non sono state importate.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>L’esportazione sovrascriverebbe il mazzo stesso.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>Il mazzo non è stato esportato.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Nessuna riga del file ha una colonna %1 per le domande.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n suono</numerusform>
            <numerusform>%n suoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n suono</numerusform>
            <numerusform>%n suoni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n immagine</numerusform>
            <numerusform>%n immagini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n immagine</numerusform>
            <numerusform>%n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Omessi: %1 e %2 (i mazzi contengono solo testo)</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Omessi: %1 (i mazzi contengono solo testo)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 è una cartella o un file speciale, non un file di mazzo.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>Il file di mazzo %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Un&apos;altra copia di Mnemoria sta modificando in questo momento il file di mazzo %1. Riprova tra poco.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Il nome %1 è troppo lungo per un nome di file.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>Il file di mazzo %1 non è più nella cartella di lavoro.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Il sistema ha segnalato: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 è un collegamento creato da un altro utente in una cartella in cui altri possono scrivere. Mnemoria non modifica il file a cui rimanda.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 è un collegamento a un file che non esiste. Mnemoria non crea file attraverso i collegamenti.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Il sistema non ha potuto confermare che la modifica al file di mazzo %1 sia arrivata sul disco, quindi potrebbe andare persa se manca la corrente.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Non confermato sul disco</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 supera i %2 MB, molto più di qualsiasi mazzo di schede, quindi Mnemoria non lo legge.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 contiene dati binari, non il testo di un mazzo di schede, quindi Mnemoria non lo legge.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 è una cartella o un file speciale, non un file normale.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Il file %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Il nome %1 è troppo lungo per un nome di file.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 è un collegamento creato da un altro utente in una cartella in cui altri possono scrivere. Mnemoria non scrive attraverso di esso.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 è un collegamento a un file che non esiste. Mnemoria non crea file attraverso i collegamenti.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Il sistema non ha potuto confermare che il file %1 sia arrivato sul disco, quindi potrebbe andare perso se manca la corrente.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>Il sistema si è rifiutato di scrivere il file %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Piega la scheda lungo la linea, con la domanda e la risposta all&apos;esterno. Se vuoi, rifila la carta in eccesso.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Separa le strisce tagliando in corrispondenza dei segni, poi piega ogni striscia lungo la sua linea, con la domanda e la risposta all&apos;esterno.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – pagina %2 di %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Valuta la scheda</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 Di nuovo</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Dimenticata: mostrala presto di nuovo</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Difficile</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Ricordata a fatica</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Bene</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Ricordata</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Facile</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Ricordata subito</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importa schede</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Schede da %1</translation>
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
        <translation>&amp;Codifica:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Altro testo</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Testo separatore</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Tra &amp;domanda e risposta:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>un fine riga</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Lati in &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>In un &amp;nuovo mazzo:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Nome del nuovo mazzo</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>Nel mazzo &amp;visualizzato</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Destinazione delle schede:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Scrivi il testo tra domanda e risposta.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Verrà aggiunta %n scheda; saltate %1: duplicati %2, domande vuote %3</numerusform>
            <numerusform>Verranno aggiunte %n schede; saltate %1: duplicati %2, domande vuote %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (nel primo MB del file; il resto viene letto durante l&apos;importazione)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>Il separatore non compare mai: ogni scheda avrà una risposta vuota.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, caratteri che il mazzo non può contenere %1 (ti verrà chiesto se convertire il mazzo in UTF-8 per questi)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Tra &amp;schede:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>La &amp;prima riga dà i nomi alle colonne</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Colonna della domanda</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Colonna della do&amp;manda:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Colonna della risposta</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Colonna della &amp;risposta:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Si importano solo le colonne di domanda e risposta; le altre sono ignorate.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>Ri&amp;tenzione desiderata...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>&amp;Nuove schede al giorno...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Inserisci un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>La quota di schede che vuoi ricordare quando arrivano a scadenza, in percentuale (da %1 a %2). Una quota più alta riporta prima le schede e richiede più ripassi. Ora: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Ritenzione desiderata</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Quante nuove schede porta ogni giorno «Ripassa schede in scadenza» (da 0 a %1). Ora: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Nuove schede al giorno</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>La scheda visualizzata verrà eliminata definitivamente. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>La scheda non è stata eliminata: non è stato possibile riscrivere il file di mazzo %1.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Non eliminato</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Scheda eliminata!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Attenzione! Vuoi eliminare il mazzo %1?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Non è stato possibile eliminare il file di mazzo %1, quindi il mazzo resta aperto.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Mazzo eliminato.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>Il file di mazzo %1 non può essere spostato nel cestino. Vuoi eliminarlo definitivamente?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Questa scheda è troppo lunga per essere modificata: un lato di più di %Ln carattere non può essere mostrato per intero nelle caselle di modifica. La scheda resta com&apos;è.</numerusform>
            <numerusform>Questa scheda è troppo lunga per essere modificata: un lato di più di %Ln caratteri non può essere mostrato per intero nelle caselle di modifica. La scheda resta com&apos;è.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Troppo lunga da modificare</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>Il lato A e il lato B devono avere entrambi un contenuto. Fai clic su «Annulla» per uscire senza modifiche.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Le modifiche non sono state salvate: non è stato possibile scriverle nel file di mazzo %1, che contiene ancora la scheda com&apos;era.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>La scheda è stata modificata, ma il file di mazzo %1 contiene prima di essa una riga vuota o una scheda senza domanda, quindi la scheda modificata non verrà mostrata all&apos;apertura del mazzo.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Scheda nascosta</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>La scheda è stata modificata correttamente nel mazzo %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Nessuna scheda è visualizzata: non c&apos;è niente da modificare o eliminare.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Nessuna scheda</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>La scheda %1 non può essere modificata né eliminata: si possono mostrare solo le prime 1000 schede di un mazzo, e le caselle della scheda mostrano ancora la scheda 1000. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Scheda non caricata</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Aggiungi schede</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Non creato</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Dai un nome al tuo mazzo di schede e fai clic su OK</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Nome del mazzo</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>Il nome di un mazzo non può contenere / o \ né essere . o .., perché ogni mazzo è un file nella cartella di lavoro. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Questo file esiste già. Vuoi aggiungervi altre schede?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Non è stato possibile creare il file di mazzo %1.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>La scheda è stata aggiunta correttamente al mazzo %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>La scheda non è stata salvata: non è stato possibile scriverla nel file di mazzo %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>La scheda è stata scritta nel file di mazzo %1, ma non verrà mostrata: una riga vuota o una scheda senza domanda più indietro nel file fa terminare lì il mazzo.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Domanda duplicata. Scrivi una domanda diversa.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>La scheda non è stata salvata: non è stato possibile leggere il file di mazzo %1 per cercare la stessa domanda.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Non hai inserito nulla. Vuoi uscire?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Vuoi davvero smettere di aggiungere schede?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Scheda numero %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Schede in tutto:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Piega la scheda seguendo la linea. Se manca del testo, scegli un testo più piccolo e stampa di nuovo. Se vuoi, rifila la carta in eccesso.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Un attimo, avvio rapido…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>Scheda lato &amp;A</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Mostra la domanda successiva</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Scheda lato &amp;B</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Mostra la risposta</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Vai</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Vai alla scheda con questo numero</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Inserisci il numero della scheda</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Lento: no</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Mani libere: le schede scorrono da sole lentamente</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>&amp;Rapido: no</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Mani libere: le schede scorrono da sole velocemente</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>Me&amp;scola: no</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Mescola le schede</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Crea qui sotto le tue schede</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Modifica qui sotto la scheda</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Lato A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Lato B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>Fine &amp;inserimento</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>&amp;Salva la scheda</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Nuovo mazzo</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Apri mazzo</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Stampa scheda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Modifica scheda</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Aggiungi scheda</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>&amp;Elimina scheda</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Mazzo:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Lato A della scheda visualizzata</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Lato B della scheda visualizzata, vuoto finché «Scheda lato B» non lo mostra</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Numero della scheda</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Scorrimento lento</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Scorrimento rapido</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>Il numero della scheda visualizzata; 0 o niente quando non ne è mostrata nessuna</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Linea di piegatura</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Lato A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>La domanda della scheda, fino a %Ln carattere</numerusform>
            <numerusform>La domanda della scheda, fino a %Ln caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Lato B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>La risposta della scheda, fino a %Ln carattere</numerusform>
            <numerusform>La risposta della scheda, fino a %Ln caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Aggiunge la scheda inserita alla fine del file di mazzo</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Chiede prima conferma, poi esce dall&apos;inserimento e mostra l&apos;ultima scheda del mazzo</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Scrive la scheda modificata nel file di mazzo, dove diventa l&apos;ultima scheda</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Esce dalla modifica senza salvare e mostra l&apos;ultima scheda del mazzo</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>&amp;Rapido: sì</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Lento: sì</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Schede – scorrimento automatico attivo</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Schede</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Mazzo di schede</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>Il file non esiste o si trova in un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>Questo file non contiene schede. Vuoi aggiungerne?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Scheda numero %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Devi inserire un numero di scheda</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Numero di scheda fuori intervallo</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>Me&amp;scola: sì</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>La scheda non è stata eliminata: il file di mazzo %1 non contiene più la scheda così come era mostrata. È stato modificato da un altro programma.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>La scheda è stata eliminata.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Le modifiche non sono state salvate: il file di mazzo %1 non contiene più la scheda così come era mostrata. È stato modificato da un altro programma.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>La scheda è stata modificata.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>&amp;Importa schede…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>Es&amp;porta mazzo…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Stampa &amp;mazzo…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Elimina ma&amp;zzo</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Il file di mazzo %1 è stato creato.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>La scheda è stata aggiunta.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>La lettura del file di mazzo %1 si è fermata dopo la scheda %2: la riga successiva è vuota o contiene una scheda senza domanda, e lì un mazzo finisce.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>La lettura del file di mazzo %1 si è fermata prima della prima scheda: il file inizia con una riga vuota o una scheda senza domanda, e lì un mazzo finisce.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Le schede successive restano nel file ma non vengono mostrate; elimina la riga vuota (in un editor di testo, ad esempio) per vederle.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Lettura interrotta</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>non è stato possibile disegnare le pagine</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Non stampato</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Non è configurata nessuna stampante su cui stampare la scheda. Vuoi salvarla invece come file PDF?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Stampa scheda</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>scheda</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>La scheda non è stata stampata: la stampante non è riuscita a stamparla.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>Il mazzo non è stato stampato: non è stato possibile leggerne il file.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>Il mazzo non è stato stampato: non contiene schede.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Non è configurata nessuna stampante su cui stampare il mazzo. Vuoi salvarlo invece come file PDF?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Stampa mazzo</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>Il mazzo non è stato stampato: la stampante non è riuscita a stamparlo.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>Il file PDF %1 non è stato salvato: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non salvato</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Progressi: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Schede in scadenza nei prossimi 30 giorni</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Ripassi degli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>ancora nessuna valutazione</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Schede nuove: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>In apprendimento: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Imparate: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>In scadenza oggi: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>In scadenza nei prossimi 7 giorni: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>In scadenza nei prossimi 30 giorni: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Ripassi degli ultimi 30 giorni: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Ricordate negli ultimi 30 giorni: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Stampa mazzo</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Mazzi &amp;recenti</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>Il registro dei ripassi di questo set non può essere scritto, quindi le valutazioni non vengono conservate. Lo studio continua senza valutazioni.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Registro dei ripassi</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>Era l’ultima scheda di questo ripasso. Puoi continuare a studiare le schede liberamente.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Ripasso finito</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Nessuna scheda è in scadenza ora. La prossima scade il %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Nessuna scheda è in scadenza ora.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Puoi continuare a studiare le schede liberamente.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Ripassa schede in scadenza</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>Nell’ultima sessione nessuna scheda è stata valutata «Di nuovo».</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Schede sbagliate</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>Il registro dei ripassi di questo set, %1, è una cartella o un file speciale, non un file normale.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>Il registro dei ripassi di questo set, %1, è un collegamento, e un registro dei ripassi non viene mai scritto attraverso un collegamento.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>Il registro dei ripassi di questo set, %1, appartiene a un altro utente, in una cartella in cui altri possono scrivere.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>Il nome del registro dei ripassi di questo set sarebbe troppo lungo per il file system.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>Il registro dei ripassi di questo set, %1, non può essere letto.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>Il registro dei ripassi di questo set, %1, non può essere letto: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>La valutazione è disattivata: le valutazioni non verrebbero conservate. Lo studio continua.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Valutazione disattivata</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>%n rimanente</numerusform>
            <numerusform>%n rimanenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1 mentre scrivevi; il mazzo è stato riletto.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1 dopo la lettura, quindi non è stato fatto nulla. Il mazzo mostrato ora è quello contenuto nel file: controllalo e scegli di nuovo il comando.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Mazzo modificato</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>Il file di mazzo %1 non c&apos;è più: un altro programma lo ha spostato, rinominato o eliminato. Riaprilo quando sarà di nuovo disponibile.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>Il file di mazzo %1 è stato sostituito da una cartella o da un file speciale, che non è un mazzo. Riaprilo quando sarà di nuovo un file di mazzo.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1, che ora non si può leggere. Riaprilo quando sarà leggibile.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1, che ora non contiene nessuna scheda.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1, che è stato riletto; la lettura si è fermata dopo la scheda %2 a una riga vuota o a una scheda senza domanda.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1, che è stato riletto; la scheda mostrata non c&apos;è più, quindi il mazzo ricomincia dalla scheda 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Un altro programma ha modificato il file di mazzo %1, che è stato riletto.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>Ordine di mescolamento &amp;ripetibile</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>S&amp;tudio</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Ripassa schede in scadenza</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>Schede &amp;sbagliate</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>La scheda che hai scritto non è stata salvata. Vuoi chiudere il programma e perderla?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non salvato</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Converti il mazzo in UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>Il file di mazzo %1 è salvato in Windows-1252, che non può contenere questi caratteri: %2

Convertire il mazzo in UTF-8, che supporta tutte le lingue? Tutte le sue schede restano come sono, ma le versioni precedenti di Mnemoria le mostrerebbero illeggibili. Se scegli No, la scheda non viene salvata e il mazzo resta com&apos;è.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>La scheda non è stata salvata: non è stato possibile convertire il file di mazzo %1 in UTF-8, che resta com&apos;era.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>Il file di mazzo %1 è stato convertito in UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Un file di mazzo da aprire. La sua cartella diventa la cartella di lavoro.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: un solo file di mazzo alla volta</translation>
    </message>
</context>
</TS>
