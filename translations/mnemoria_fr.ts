<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Importer des cartes</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Exporter le paquet</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Un paquet nommé %1 existe déjà. Choisissez un autre nom, ou ouvrez ce paquet et importez-y les cartes.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Importation des cartes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n carte importée ; ignorées %1 : doublons %2, questions vides %3</numerusform>
            <numerusform>%n cartes importées ; ignorées %1 : doublons %2, questions vides %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, caractères que le paquet ne peut pas contenir %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Une carte à la question vide les précède : le paquet ne les affiche donc pas.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Texte séparé par des tabulations pour logiciels de cartes</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Valeurs séparées par des virgules pour tableurs</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>%n carte exportée dans %1</numerusform>
            <numerusform>%n cartes exportées dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>Le fichier de paquet %1 est enregistré en Windows-1252, qui ne peut pas contenir les caractères de %n des cartes à importer.

Convertir le paquet en UTF-8, qui accepte toutes les langues ? Toutes ses cartes restent telles quelles, mais les anciennes versions de Mnemoria les afficheraient illisibles. Si vous choisissez Non, ces cartes sont ignorées et les autres importées.</numerusform>
            <numerusform>Le fichier de paquet %1 est enregistré en Windows-1252, qui ne peut pas contenir les caractères de %n des cartes à importer.

Convertir le paquet en UTF-8, qui accepte toutes les langues ? Toutes ses cartes restent telles quelles, mais les anciennes versions de Mnemoria les afficheraient illisibles. Si vous choisissez Non, ces cartes sont ignorées et les autres importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Les cartes ont été importées.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Cette face contient %1 caractère ; seul son début est affiché.</numerusform>
            <numerusform>Cette face contient %1 caractères ; seul son début est affiché.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Taille de police</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>&amp;Petite police</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>&amp;Moyenne police</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Grande police</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>Plus g&amp;rande police</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>&amp;Très grande police</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>&amp;Couleur de police</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Noir</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Imprimer le paquet</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Chaque carte est imprimée sous forme de bande, la question et la réponse de part et d&apos;autre d&apos;une ligne de pliage.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Cartes par page :</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Étudiez des paquets de cartes de questions et réponses.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Tâches qui s&apos;exécutent sans fenêtre :</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>ajoute au paquet les cartes d&apos;un fichier CSV, séparé par des tabulations ou d&apos;un autre fichier texte (le paquet est créé s&apos;il manque)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>écrit le paquet en texte séparé par des tabulations pour d&apos;autres logiciels de cartes, ou en CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>imprime tout le paquet en feuilles à plier dans un fichier PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Ajoute les cartes du fichier texte au paquet indiqué par --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>Le paquet auquel --import ajoute des cartes.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Ce qui sépare question et réponse (tab, comma, semicolon ou tout autre texte) ; deviné s&apos;il n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Ce qui sépare les cartes, quand ce n&apos;est pas une fin de ligne.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Écrit le paquet dans le fichier indiqué par --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>Le fichier qu&apos;écrit --export.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv ou csv ; d&apos;après le nom du fichier --to s&apos;il n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Imprime le paquet en feuilles à plier dans un fichier PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Combien de cartes --print-pdf met sur une page.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>La première ligne nomme les colonnes et n’est pas une carte (sans cette option, --import lit chaque ligne comme une carte).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>La colonne des questions et celle des réponses, comptées à partir de 1 (2,1 interroge sur la deuxième colonne) ; sans cette option, les deux premières colonnes qui ne sont ni type de note, ni paquet, ni étiquettes.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 dépasse %2 Mo, trop pour une copie de paquet ; il n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 n&apos;est pas un fichier de paquet.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1 : %n nouvelle carte, %2 avec une autre réponse que celle du paquet</numerusform>
            <numerusform>%1 : %n nouvelles cartes, %2 avec une autre réponse que celle du paquet</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Copies de conflit trouvées</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Laissées telles quelles :</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Un outil de synchronisation a laissé des copies de conflit du fichier de paquet %1 à côté de lui, mais aucune ne peut être fusionnée.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Un outil de synchronisation a laissé des copies de conflit du fichier de paquet %1 à côté de lui :</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Certaines de leurs cartes contiennent des caractères que le paquet ne peut pas enregistrer ; le paquet sera donc converti en UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Voulez-vous les fusionner dans le paquet ? Chaque copie fusionnée ira ensuite à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n carte des copies a la question d&apos;une carte du paquet mais une autre réponse. Voulez-vous garder les deux réponses, en deux cartes ? Non garde seulement la réponse du paquet.</numerusform>
            <numerusform>%n cartes des copies ont la question d&apos;une carte du paquet mais une autre réponse. Voulez-vous garder les deux réponses, en deux cartes ? Non garde seulement la réponse du paquet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 n&apos;a pas pu être relu ; il n&apos;a donc pas été fusionné.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 n&apos;a pas été fusionné.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Les cartes ont été fusionnées, mais ces copies n&apos;ont pas pu être mises à la corbeille et restent à côté du paquet :</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Les cartes de %1 ont été fusionnées, et la copie reste à côté du paquet.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>Le fichier de paquet %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>Le fichier de paquet %1 est un lien qu’un autre utilisateur a créé dans un dossier ouvert à tous ; Mnemoria n’écrit pas à travers ce lien.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>Le fichier de paquet %1 est un lien vers un fichier qui n’existe pas.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>Le système a refusé d’écrire le fichier de paquet %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>« %1 » est un dossier ou un fichier spécial, pas un fichier de cartes.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>Le fichier « %1 » est trop volumineux pour être importé : plus de %2 Mo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Le fichier « %1 » n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Le fichier « %1 » est vide.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>Le fichier « %1 » n’est pas un fichier texte de cartes.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Un guillemet ouvert à la ligne %1 n’est jamais fermé : les cartes qui suivent ne peuvent pas être distinguées.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>Le fichier contient des lignes d’en-tête mais aucune carte.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Le fichier ne contient aucune carte.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>Le fichier à importer est le paquet lui-même.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>Le séparateur « %1 » n’apparaît nulle part dans « %2 ».</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Le fichier de paquet %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Les cartes n’ont pas été importées.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>L’exportation écraserait le paquet lui-même.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>Le paquet n’a pas été exporté.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Aucune ligne du fichier n’a de colonne %1 pour les questions.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n son</numerusform>
            <numerusform>%n sons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n son</numerusform>
            <numerusform>%n sons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Non repris : %1 et %2 (les paquets ne contiennent que du texte)</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Non repris : %1 (les paquets ne contiennent que du texte)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 est un dossier ou un fichier spécial, pas un fichier de paquet.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>Le fichier de paquet %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Une autre instance de Mnemoria est en train de modifier le fichier de paquet %1. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Le nom %1 est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>Le fichier de paquet %1 n&apos;est plus dans le dossier de travail.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Le système a signalé : %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 est un lien créé par un autre utilisateur dans un dossier où d&apos;autres peuvent écrire. Mnemoria ne modifie pas le fichier vers lequel il pointe.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 est un lien vers un fichier qui n&apos;existe pas. Mnemoria ne crée pas de fichiers à travers des liens.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Le système n&apos;a pas pu confirmer que la modification du fichier de paquet %1 a atteint le disque : elle peut être perdue en cas de coupure de courant.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Non confirmé sur le disque</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 dépasse %2 Mo, bien plus que n’importe quel paquet de cartes : Mnemoria ne le lit donc pas.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 contient des données binaires, pas le texte d’un paquet de cartes : Mnemoria ne le lit donc pas.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 est un dossier ou un fichier spécial, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Le fichier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Le nom %1 est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Le dossier de %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 est un lien qu’un autre utilisateur a créé dans un dossier où d’autres peuvent écrire. Mnemoria n’écrit pas à travers ce lien.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 est un lien vers un fichier qui n’existe pas. Mnemoria ne crée pas de fichiers à travers des liens.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Le système n’a pas pu confirmer que le fichier %1 a atteint le disque : il peut être perdu en cas de coupure de courant.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>Le système a refusé d’écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Pliez la carte le long de la ligne, la question et la réponse vers l&apos;extérieur. Coupez le papier en trop si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Découpez les bandes aux repères, puis pliez chaque bande le long de sa ligne, la question et la réponse vers l&apos;extérieur.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – page %2 sur %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Évaluer la carte</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 À revoir</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Oubliée : la remontrer bientôt</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Difficile</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Retrouvée avec peine</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Correct</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Retrouvée</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Facile</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Retrouvée tout de suite</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importer des cartes</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Cartes de %1</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (petit-boutiste)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (gros-boutiste)</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage :</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Autre texte</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Texte séparateur</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Entre &amp;question et réponse :</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>une fin de ligne</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Faces en &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>Dans un &amp;nouveau paquet :</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Nom du nouveau paquet</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>Dans le paquet a&amp;ffiché</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Destination des cartes :</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Saisissez le texte qui sépare la question de la réponse.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n carte sera ajoutée ; ignorées %1 : doublons %2, questions vides %3</numerusform>
            <numerusform>%n cartes seront ajoutées ; ignorées %1 : doublons %2, questions vides %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (dans le premier Mo du fichier ; le reste est lu à l&apos;importation)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>Le séparateur n&apos;apparaît nulle part : chaque carte aura une réponse vide.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, caractères que le paquet ne peut pas contenir %1 (il vous sera demandé si le paquet doit être converti en UTF-8 pour eux)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Entre &amp;cartes :</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>La &amp;première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Colonne des questions</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Colonne des q&amp;uestions :</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Colonne des réponses</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Colonne des &amp;réponses :</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Seules les colonnes des questions et des réponses sont importées ; les autres sont ignorées.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>Ré&amp;tention souhaitée...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>&amp;Nouvelles cartes par jour...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Veuillez saisir un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>La part des cartes que vous voulez retrouver quand elles arrivent à échéance, en pour cent (%1 à %2). Une part plus élevée ramène les cartes plus tôt et demande plus de révisions. Actuellement : %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Rétention souhaitée</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Combien de nouvelles cartes « Réviser les cartes dues » apporte chaque jour (0 à %1). Actuellement : %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Nouvelles cartes par jour</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>La carte affichée sera supprimée définitivement. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>La carte n&apos;a pas été supprimée : le fichier de paquet %1 n&apos;a pas pu être réécrit.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Non supprimé</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Carte supprimée !</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Attention ! Voulez-vous supprimer le paquet %1 ?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Le fichier de paquet %1 n&apos;a pas pu être supprimé ; le paquet reste ouvert.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Paquet supprimé.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>Le fichier de paquet %1 ne peut pas être mis à la corbeille. Voulez-vous le supprimer définitivement ?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Cette carte est trop longue pour être modifiée : une face de plus de %Ln caractère ne peut pas être affichée en entier dans les zones de saisie. La carte reste telle quelle.</numerusform>
            <numerusform>Cette carte est trop longue pour être modifiée : une face de plus de %Ln caractères ne peut pas être affichée en entier dans les zones de saisie. La carte reste telle quelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Trop longue pour être modifiée</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>La face A et la face B doivent toutes deux avoir un contenu. Cliquez sur « Annuler » pour quitter sans rien modifier.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Vos modifications n&apos;ont pas été enregistrées : elles n&apos;ont pas pu être écrites dans le fichier de paquet %1, qui contient toujours la carte telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Votre carte a été modifiée, mais le fichier de paquet %1 contient avant elle une ligne vide ou une carte sans question : la carte modifiée ne sera donc pas affichée à l&apos;ouverture du paquet.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Carte masquée</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Votre carte a bien été modifiée dans le paquet %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Aucune carte n&apos;est affichée : il n&apos;y a rien à modifier ni à supprimer.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Aucune carte</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>La carte %1 ne peut être ni modifiée ni supprimée : seules les 1000 premières cartes d&apos;un paquet peuvent être affichées, et les zones de la carte montrent encore la carte 1000. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Carte non chargée</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Ajouter des cartes</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Non créé</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Donnez un nom à votre paquet de cartes et cliquez sur OK</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Nom du paquet</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>Un nom de paquet ne peut contenir ni / ni \ et ne peut pas être . ou .., car chaque paquet est un fichier du dossier de travail. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Ce fichier existe déjà. Voulez-vous y ajouter d&apos;autres cartes ?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Veuillez répondre</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Le fichier de paquet %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Votre carte a bien été ajoutée au paquet %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Votre carte n&apos;a pas été enregistrée : elle n&apos;a pas pu être écrite dans le fichier de paquet %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Votre carte a été écrite dans le fichier de paquet %1, mais elle ne sera pas affichée : une ligne vide ou une carte sans question plus haut dans le fichier y termine le paquet.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Question en double. Veuillez saisir une autre question.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Votre carte n&apos;a pas été enregistrée : le fichier de paquet %1 n&apos;a pas pu être lu pour y chercher la même question.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Vous n&apos;avez rien saisi. Voulez-vous quitter ?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Voulez-vous vraiment arrêter d&apos;ajouter des cartes ?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Carte numéro %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Total des cartes :</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Pliez la carte en suivant la ligne. Si du texte manque, choisissez une police plus petite et imprimez à nouveau. Coupez le papier en trop si vous le souhaitez.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Un instant, défilement rapide…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>Face &amp;A de la carte</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Voir la question suivante</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Face &amp;B de la carte</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Voir la réponse</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>Alle&amp;r</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Aller à la carte de ce numéro</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Saisissez le numéro de la carte</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Lent : non</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Mains libres : les cartes défilent lentement toutes seules</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>Ra&amp;pide : non</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Mains libres : les cartes défilent rapidement toutes seules</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Mélange : non</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Mélanger les cartes</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Créez vos propres cartes ci-dessous</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Modifiez la carte ci-dessous</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Face A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Face B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>&amp;Quitter la saisie</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>&amp;Enregistrer la carte</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Nouveau paquet</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Ouvrir un paquet</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Imprimer la carte</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Modifier la carte</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Ajouter une carte</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>&amp;Supprimer la carte</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Paquet :</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Face A de la carte affichée</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Face B de la carte affichée, vide jusqu&apos;à ce que « Face B de la carte » l&apos;affiche</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Numéro de carte</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Défilement lent</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Défilement rapide</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>Le numéro de la carte affichée ; 0 ou rien quand aucune n&apos;est affichée</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Ligne de pliage</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Face A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>La question de la carte, jusqu&apos;à %Ln caractère</numerusform>
            <numerusform>La question de la carte, jusqu&apos;à %Ln caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Face B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>La réponse de la carte, jusqu&apos;à %Ln caractère</numerusform>
            <numerusform>La réponse de la carte, jusqu&apos;à %Ln caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Ajoute la carte saisie à la fin du fichier de paquet</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Demande d&apos;abord, puis quitte la saisie et affiche la dernière carte du paquet</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Écrit la carte modifiée dans le fichier de paquet, où elle devient la dernière carte</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Quitte la modification sans enregistrer et affiche la dernière carte du paquet</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>Ra&amp;pide : oui</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Lent : oui</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Cartes – défilement automatique actif</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Cartes</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Paquet de cartes</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>Le fichier n&apos;existe pas ou se trouve dans un autre dossier.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>Ce fichier ne contient aucune carte. Voulez-vous en ajouter ?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Carte numéro %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Vous devez saisir un numéro de carte</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Numéro de carte hors limites</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Mélange : oui</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>La carte n&apos;a pas été supprimée : le fichier de paquet %1 ne contient plus la carte telle qu&apos;elle était affichée. Il a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>La carte a été supprimée.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Vos modifications n&apos;ont pas été enregistrées : le fichier de paquet %1 ne contient plus la carte telle qu&apos;elle était affichée. Il a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Votre carte a été modifiée.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>I&amp;mporter des cartes…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Exporter le paquet…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Imprimer le &amp;paquet…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Supprimer le &amp;paquet</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Le fichier de paquet %1 a été créé.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Votre carte a été ajoutée.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>La lecture du fichier de paquet %1 s&apos;est arrêtée après la carte %2 : la ligne suivante est vide ou contient une carte sans question, et un paquet s&apos;arrête là.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>La lecture du fichier de paquet %1 s&apos;est arrêtée avant sa première carte : le fichier commence par une ligne vide ou une carte sans question, et un paquet s&apos;arrête là.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Les cartes suivantes restent dans le fichier mais ne sont pas affichées ; supprimez la ligne vide (dans un éditeur de texte, par exemple) pour les voir.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Lecture interrompue</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est configurée pour imprimer la carte. Voulez-vous plutôt l&apos;enregistrer en fichier PDF ?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Imprimer la carte</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>La carte n&apos;a pas été imprimée : l&apos;imprimante n&apos;a pas pu l&apos;imprimer.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>Le paquet n&apos;a pas été imprimé : son fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>Le paquet n&apos;a pas été imprimé : il ne contient aucune carte.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est configurée pour imprimer le paquet. Voulez-vous plutôt l&apos;enregistrer en fichier PDF ?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Imprimer le paquet</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>Le paquet n&apos;a pas été imprimé : l&apos;imprimante n&apos;a pas pu l&apos;imprimer.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>Le fichier PDF %1 n&apos;a pas été enregistré : %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Progression : %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Cartes dues dans les 30 prochains jours</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Révisions des 30 derniers jours</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>aucune évaluation pour l’instant</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Nouvelles cartes : %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>En apprentissage : %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Acquises : %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>Dues aujourd’hui : %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>Dues dans les 7 prochains jours : %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>Dues dans les 30 prochains jours : %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Révisions des 30 derniers jours : %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Retrouvées ces 30 derniers jours : %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Imprimer le paquet</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Paquets &amp;récents</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>Le journal de révision de ce jeu ne peut pas être écrit : les évaluations ne sont pas conservées. L’étude continue sans évaluation.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Journal de révision</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>C’était la dernière carte de cette révision. Vous pouvez continuer à étudier les cartes librement.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Révision terminée</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Aucune carte n’est due maintenant. La prochaine carte est due le %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Aucune carte n’est due maintenant.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Vous pouvez continuer à étudier les cartes librement.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Réviser les cartes dues</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>Aucune carte n’a été évaluée « À revoir » lors de la dernière séance.</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Cartes oubliées</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>Le journal de révision de ce jeu, %1, est un dossier ou un fichier spécial, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>Le journal de révision de ce jeu, %1, est un lien, et un journal de révision n’est jamais écrit à travers un lien.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>Le journal de révision de ce jeu, %1, appartient à un autre utilisateur, dans un dossier où d’autres peuvent écrire.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>Le nom du journal de révision de ce jeu serait trop long pour le système de fichiers.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>Le journal de révision de ce jeu, %1, ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>Le journal de révision de ce jeu, %1, ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>L’évaluation est désactivée : les évaluations ne seraient pas conservées. L’étude continue.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Évaluation désactivée</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>%n restante</numerusform>
            <numerusform>%n restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme pendant votre saisie ; le paquet a été relu.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme depuis sa lecture ; rien n&apos;a donc été fait. Le paquet affiché est maintenant celui que contient le fichier : vérifiez-le et choisissez à nouveau la commande.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Paquet modifié</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>Le fichier de paquet %1 a disparu : un autre programme l&apos;a déplacé, renommé ou supprimé. Rouvrez-le dès qu&apos;il sera de retour.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>Le fichier de paquet %1 a été remplacé par un dossier ou un fichier spécial, qui n&apos;est pas un paquet. Rouvrez-le quand ce sera de nouveau un fichier de paquet.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme et ne peut pas être lu pour l&apos;instant. Rouvrez-le quand il pourra être lu.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme et ne contient plus aucune carte.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme et a été relu ; la lecture s&apos;est arrêtée après la carte %2 sur une ligne vide ou une carte sans question.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme et a été relu ; la carte affichée n&apos;y figure plus, le paquet reprend donc à la carte 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Le fichier de paquet %1 a été modifié par un autre programme et a été relu.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>Ordre de mélange &amp;reproductible</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>Ré&amp;vision</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Réviser les cartes dues</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>Cartes &amp;oubliées</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progression...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>La carte que vous avez saisie n&apos;a pas été enregistrée. Voulez-vous fermer le programme et la perdre ?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Convertir le paquet en UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>Le fichier de paquet %1 est enregistré en Windows-1252, qui ne peut pas contenir ces caractères : %2

Convertir le paquet en UTF-8, qui accepte toutes les langues ? Toutes ses cartes restent telles quelles, mais les anciennes versions de Mnemoria les afficheraient illisibles. Si vous choisissez Non, votre carte n&apos;est pas enregistrée et le paquet reste tel quel.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Votre carte n&apos;a pas été enregistrée : le fichier de paquet %1 n&apos;a pas pu être converti en UTF-8 et reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>Le fichier de paquet %1 a été converti en UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Un fichier de paquet à ouvrir. Son dossier devient le dossier de travail.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria : un seul fichier de paquet à la fois</translation>
    </message>
</context>
</TS>
