<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Kartensatz exportieren</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Ein Kartensatz namens %1 existiert bereits. Wählen Sie einen anderen Namen, oder öffnen Sie den Kartensatz und importieren Sie die Karten dort hinein.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Karten werden importiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n Karte importiert; %1 übersprungen: Duplikate %2, leere Fragen %3</numerusform>
            <numerusform>%n Karten importiert; %1 übersprungen: Duplikate %2, leere Fragen %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, Zeichen, die der Kartensatz nicht speichern kann, %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Vor ihnen steht eine Karte mit leerer Frage, daher zeigt der Kartensatz sie nicht an.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Tabulatorgetrennter Text für Karteikartenprogramme</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Kommagetrennte Werte für Tabellenkalkulationen</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>%n Karte nach %1 exportiert</numerusform>
            <numerusform>%n Karten nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>Die Kartensatzdatei %1 ist in Windows-1252 gespeichert, das die Zeichen von %n der zu importierenden Karten nicht aufnehmen kann.

Den Kartensatz in UTF-8 umwandeln, das jede Sprache aufnehmen kann? Alle Karten bleiben, wie sie sind, aber ältere Versionen von Mnemoria würden sie verstümmelt anzeigen. Wenn Sie „Nein“ wählen, werden diese Karten übersprungen und die anderen importiert.</numerusform>
            <numerusform>Die Kartensatzdatei %1 ist in Windows-1252 gespeichert, das die Zeichen von %n der zu importierenden Karten nicht aufnehmen kann.

Den Kartensatz in UTF-8 umwandeln, das jede Sprache aufnehmen kann? Alle Karten bleiben, wie sie sind, aber ältere Versionen von Mnemoria würden sie verstümmelt anzeigen. Wenn Sie „Nein“ wählen, werden diese Karten übersprungen und die anderen importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Die Karten wurden importiert.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ist schon vorhanden. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Diese Seite enthält %1 Zeichen; nur ihr Anfang wird angezeigt.</numerusform>
            <numerusform>Diese Seite enthält %1 Zeichen; nur ihr Anfang wird angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>&amp;Kleine Schrift</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>&amp;Mittlere Schrift</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Große Schrift</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>G&amp;rößere Schrift</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>Größ&amp;te Schrift</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>Schrift&amp;farbe</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Schwarz</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Kartensatz drucken</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Jede Karte wird als Streifen gedruckt, Frage und Antwort zu beiden Seiten einer Falzlinie.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Karten pro Seite:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Kartensätze mit Frage- und Antwortkarten lernen.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Aufgaben, die ohne Fenster laufen:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>fügt die Karten einer CSV-, tabulatorgetrennten oder anderen Textdatei dem Kartensatz hinzu (der angelegt wird, wenn er fehlt)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>schreibt den Kartensatz als tabulatorgetrennten Text für andere Karteikartenprogramme oder als CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>druckt den ganzen Kartensatz als Faltbögen in eine PDF-Datei</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Fügt die Karten der Textdatei dem mit --into genannten Kartensatz hinzu.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>Der Kartensatz, dem --import Karten hinzufügt.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Was Frage und Antwort trennt (tab, comma, semicolon oder ein beliebiger Text); ohne Angabe wird es erraten.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Was die Karten trennt, wenn es kein Zeilenende ist.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Schreibt den Kartensatz in die mit --to genannte Datei.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>Die Datei, die --export schreibt.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv oder csv; ohne Angabe aus dem Namen der --to-Datei.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Druckt den Kartensatz als Faltbögen in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Wie viele Karten --print-pdf auf eine Seite setzt.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>Die erste Zeile benennt die Spalten und ist keine Karte (ohne diese Angabe liest --import jede Zeile als Karte).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>Die Spalte der Frage und die der Antwort, ab 1 gezählt (2,1 fragt die zweite Spalte ab); ohne Angabe die ersten beiden Spalten, die kein Notiztyp, Stapel oder Schlagwort sind.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 ist größer als %2 MB, zu groß für eine Kopie eines Kartensatzes; sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 ist keine Kartensatzdatei.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n neue Karteikarte, %2 mit einer anderen Antwort als im Kartensatz</numerusform>
            <numerusform>%1: %n neue Karteikarten, %2 mit einer anderen Antwort als im Kartensatz</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Konfliktkopien gefunden</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Unverändert gelassen:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Ein Synchronisierungsprogramm hat neben der Kartensatzdatei %1 Konfliktkopien hinterlassen, aber keine davon lässt sich zusammenführen.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Ein Synchronisierungsprogramm hat neben der Kartensatzdatei %1 Konfliktkopien hinterlassen:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Einige ihrer Karteikarten enthalten Zeichen, die der Kartensatz nicht speichern kann; deshalb wird der Kartensatz nach UTF-8 umgewandelt.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Möchten Sie sie mit dem Kartensatz zusammenführen? Jede zusammengeführte Kopie kommt danach in den Papierkorb.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n Karteikarte der Kopien hat die Frage einer Karteikarte des Kartensatzes, aber eine andere Antwort. Möchten Sie beide Antworten als zwei Karteikarten behalten? Nein behält nur die Antwort des Kartensatzes.</numerusform>
            <numerusform>%n Karteikarten der Kopien haben die Frage einer Karteikarte des Kartensatzes, aber eine andere Antwort. Möchten Sie beide Antworten als zwei Karteikarten behalten? Nein behält nur die Antwort des Kartensatzes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 konnte nicht erneut gelesen werden und wurde daher nicht zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 wurde nicht zusammengeführt.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Die Karteikarten wurden zusammengeführt, aber diese Kopien konnten nicht in den Papierkorb verschoben werden und liegen weiterhin neben dem Kartensatz:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Die Karteikarten aus %1 wurden zusammengeführt, und die Kopie bleibt neben dem Kartensatz liegen.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>Die Kartensatzdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>Die Kartensatzdatei %1 ist eine Verknüpfung, die ein anderer Benutzer in einem für alle offenen Ordner angelegt hat; Mnemoria schreibt nicht durch sie hindurch.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>Die Kartensatzdatei %1 ist eine Verknüpfung auf eine Datei, die nicht existiert.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>Das System hat das Schreiben der Kartensatzdatei %1 verweigert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>„%1“ ist ein Ordner oder eine Spezialdatei, keine Datei mit Karten.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>Die Datei „%1“ ist zu groß für den Import: mehr als %2 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Die Datei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>Die Datei „%1“ ist keine Textdatei mit Karten.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Ein in Zeile %1 geöffnetes Anführungszeichen wird nie geschlossen, daher lassen sich die Karten danach nicht auseinanderhalten.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>Die Datei enthält Kopfzeilen, aber keine Karten.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Die Datei enthält keine Karten.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>Die zu importierende Datei ist der Kartensatz selbst.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>Das Trennzeichen „%1“ kommt in „%2“ nirgends vor.</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Die Kartensatzdatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Die Karten wurden nicht importiert.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>Der Export würde den Kartensatz selbst überschreiben.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>Der Kartensatz wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Keine Zeile der Datei hat eine Spalte %1 für die Fragen.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n Ton</numerusform>
            <numerusform>%n Töne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n Ton</numerusform>
            <numerusform>%n Töne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Weggelassen: %1 und %2 (Kartensätze enthalten nur Text)</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Weggelassen: %1 (Kartensätze enthalten nur Text)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 ist ein Ordner oder eine Spezialdatei, keine Kartensatzdatei.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>Die Kartensatzdatei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Eine andere Instanz von Mnemoria ändert gerade die Kartensatzdatei %1. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Der Name %1 ist als Dateiname zu lang.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>Die Kartensatzdatei %1 ist nicht mehr im Arbeitsordner.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Das System meldete: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den auch andere schreiben dürfen. Mnemoria ändert die Datei nicht, auf die sie zeigt.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 ist eine Verknüpfung auf eine Datei, die es nicht gibt. Mnemoria legt keine Dateien über Verknüpfungen an.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Das System konnte nicht bestätigen, dass die Änderung an der Kartensatzdatei %1 auf dem Datenträger angekommen ist; bei einem Stromausfall kann sie verloren gehen.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Nicht auf dem Datenträger bestätigt</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 ist größer als %2 MB, weit größer als jeder Kartensatz, daher liest Mnemoria die Datei nicht.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 enthält Binärdaten, nicht den Text eines Kartensatzes, daher liest Mnemoria die Datei nicht.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 ist ein Ordner oder eine Spezialdatei, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Die Datei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Der Name %1 ist als Dateiname zu lang.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den auch andere schreiben dürfen. Mnemoria schreibt nicht durch sie hindurch.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 ist eine Verknüpfung auf eine Datei, die es nicht gibt. Mnemoria legt keine Dateien über Verknüpfungen an.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Das System konnte nicht bestätigen, dass die Datei %1 auf dem Datenträger angekommen ist; bei einem Stromausfall kann sie verloren gehen.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>Das System hat das Schreiben der Datei %1 verweigert.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Falten Sie die Karte entlang der Linie, mit Frage und Antwort nach außen. Schneiden Sie überstehendes Papier nach Belieben ab.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Schneiden Sie die Streifen an den Marken auseinander und falten Sie dann jeden Streifen entlang seiner Linie, mit Frage und Antwort nach außen.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – Seite %2 von %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Karte bewerten</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 Nochmal</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Vergessen: bald wieder zeigen</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Schwer</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Mit Mühe gewusst</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Gut</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Gewusst</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Leicht</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Sofort gewusst</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Karten aus %1</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (Little Endian)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (Big Endian)</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Anderer Text</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Trenntext</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Zwischen &amp;Frage und Antwort:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>ein Zeilenende</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Seiten sind &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>In einen n&amp;euen Kartensatz:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Name des neuen Kartensatzes</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>In den an&amp;gezeigten Kartensatz</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Ziel der Karten:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Geben Sie den Text zwischen Frage und Antwort ein.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>%n Karte wird hinzugefügt; %1 übersprungen: Duplikate %2, leere Fragen %3</numerusform>
            <numerusform>%n Karten werden hinzugefügt; %1 übersprungen: Duplikate %2, leere Fragen %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (im ersten MB der Datei; der Rest wird beim Importieren gelesen)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>Das Trennzeichen kommt nirgends vor: Jede Karte bekommt eine leere Antwort.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, Zeichen, die der Kartensatz nicht speichern kann, %1 (Sie werden gefragt, ob der Kartensatz dafür in UTF-8 umgewandelt werden soll)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Zwischen Ka&amp;rten:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>Erste Zeile &amp;benennt die Spalten</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Spalte der Frage</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>&amp;Spalte der Frage:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Spalte der Antwort</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Spalte der Ant&amp;wort:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Nur die Spalten von Frage und Antwort werden importiert; die übrigen werden übergangen.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>Gewünschte &amp;Behaltensquote...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>&amp;Neue Karten pro Tag...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Bitte eine ganze Zahl von %1 bis %2 eingeben.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>Der Anteil der Karten, die Sie wissen möchten, wenn sie fällig werden, in Prozent (%1 bis %2). Ein höherer Anteil bringt Karten früher wieder und bedeutet mehr Wiederholungen. Jetzt: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Gewünschte Behaltensquote</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Wie viele neue Karten „Fällige Karten wiederholen“ jeden Tag bringt (0 bis %1). Jetzt: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Neue Karten pro Tag</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>Die angezeigte Karte wird endgültig gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>Die Karte wurde nicht gelöscht: Die Kartensatzdatei %1 konnte nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Karte gelöscht!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Achtung! Möchten Sie den Kartensatz %1 löschen?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Die Kartensatzdatei %1 konnte nicht gelöscht werden; der Kartensatz bleibt geöffnet.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Kartensatz gelöscht.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>Die Kartensatzdatei %1 kann nicht in den Papierkorb verschoben werden. Möchten Sie sie endgültig löschen?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Diese Karte ist zu lang zum Bearbeiten: Eine Seite mit mehr als %Ln Zeichen kann in den Eingabefeldern nicht vollständig angezeigt werden. Die Karte bleibt unverändert.</numerusform>
            <numerusform>Diese Karte ist zu lang zum Bearbeiten: Eine Seite mit mehr als %Ln Zeichen kann in den Eingabefeldern nicht vollständig angezeigt werden. Die Karte bleibt unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Zu lang zum Bearbeiten</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>Seite A und Seite B müssen beide einen Inhalt haben. Klicken Sie auf „Abbrechen“, um ohne Änderungen zu verlassen.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Ihre Änderungen wurden nicht gespeichert: Sie konnten nicht in die Kartensatzdatei %1 geschrieben werden, die die Karte weiterhin unverändert enthält.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Ihre Karte wurde bearbeitet, aber die Kartensatzdatei %1 enthält davor eine Leerzeile oder eine Karte ohne Frage; die bearbeitete Karte wird daher beim Öffnen des Kartensatzes nicht angezeigt.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Karte verborgen</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Ihre Karte wurde im Kartensatz %1 erfolgreich bearbeitet</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Es wird keine Karte angezeigt: Es gibt nichts zu ändern oder zu löschen.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Keine Karte</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>Karte %1 kann nicht geändert oder gelöscht werden: Nur die ersten 1000 Karten eines Kartensatzes können angezeigt werden, und die Kartenfelder zeigen noch Karte 1000. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Karte nicht geladen</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Karten hinzufügen</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Nicht angelegt</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Geben Sie Ihrem Kartensatz einen Namen und klicken Sie auf OK</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Name des Kartensatzes</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>Ein Kartensatzname darf weder / noch \ enthalten und nicht . oder .. lauten, denn jeder Kartensatz ist eine Datei im Arbeitsordner. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Diese Datei gibt es bereits. Möchten Sie ihr weitere Karten hinzufügen?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Bitte antworten</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Die Kartensatzdatei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Ihre Karte wurde erfolgreich in den Kartensatz %1 eingetragen</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Ihre Karte wurde nicht gespeichert: Sie konnte nicht in die Kartensatzdatei %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Ihre Karte wurde in die Kartensatzdatei %1 geschrieben, wird aber nicht angezeigt: Eine Leerzeile oder eine Karte ohne Frage weiter vorn in der Datei beendet den Kartensatz dort.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Diese Frage gibt es schon. Bitte geben Sie eine andere Frage ein.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Ihre Karte wurde nicht gespeichert: Die Kartensatzdatei %1 konnte nicht gelesen werden, um nach derselben Frage zu suchen.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Sie haben nichts eingegeben. Möchten Sie die Eingabe beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Möchten Sie das Hinzufügen von Karten wirklich beenden?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Karte Nummer %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Karten insgesamt:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Falten Sie die Karte an der Linie. Fehlt Text, wählen Sie eine kleinere Schrift und drucken Sie erneut. Überstehendes Papier nach Wunsch abschneiden.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Moment, schnelle Automatik startet …</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>Kartenseite &amp;A</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Nächste Frage zeigen</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Kartenseite &amp;B</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Zur Karte mit dieser Nummer springen</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Kartennummer eingeben</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>Lang&amp;sam aus</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Freihändig: Die Karten wechseln langsam von selbst</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>Sch&amp;nell aus</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Freihändig: Die Karten wechseln schnell von selbst</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Mischen aus</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Karten mischen</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Erstellen Sie hier Ihre eigenen Karten</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Karte hier bearbeiten</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Seite A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>Eingabe &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>Karte &amp;speichern</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Neuer Kartensatz</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>Kartensatz ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>Karte &amp;drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>Karte &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>Karte &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>Karte &amp;löschen</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Kartensatz:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Seite A der angezeigten Karte</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Seite B der angezeigten Karte, leer, bis „Kartenseite B“ sie zeigt</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Langsame Automatik</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Schnelle Automatik</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>Die Nummer der angezeigten Karte; 0 oder leer, wenn keine angezeigt wird</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Falzlinie</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Seite A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Die Frage der Karte, bis zu %Ln Zeichen</numerusform>
            <numerusform>Die Frage der Karte, bis zu %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Seite B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Die Antwort der Karte, bis zu %Ln Zeichen</numerusform>
            <numerusform>Die Antwort der Karte, bis zu %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Fügt die eingegebene Karte am Ende der Kartensatzdatei an</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Fragt zuerst nach, verlässt dann die Eingabe und zeigt die letzte Karte des Kartensatzes</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Schreibt die geänderte Karte in die Kartensatzdatei, wo sie zur letzten Karte wird</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Verlässt die Bearbeitung ohne zu speichern und zeigt die letzte Karte des Kartensatzes</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>Sch&amp;nell an</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>Lang&amp;sam an</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Lernkarten – Automatik läuft</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Lernkarten</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Kartensatz</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>Die Datei existiert nicht oder liegt in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>Diese Datei enthält keine Karten. Möchten Sie welche hinzufügen?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Karte Nummer %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Bitte geben Sie eine Kartennummer ein</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Diese Kartennummer gibt es nicht</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Mischen an</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Die Karte wurde nicht gelöscht: Die Kartensatzdatei %1 enthält die Karte nicht mehr so, wie sie angezeigt wurde. Sie wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>Die Karte wurde gelöscht.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Ihre Änderungen wurden nicht gespeichert: Die Kartensatzdatei %1 enthält die Karte nicht mehr so, wie sie angezeigt wurde. Sie wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Ihre Karte wurde bearbeitet.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>Karten &amp;importieren …</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>Kartensatz &amp;exportieren …</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>&amp;Kartensatz drucken …</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>&amp;Kartensatz löschen</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Die Kartensatzdatei %1 wurde angelegt.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Ihre Karte wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>Das Lesen der Kartensatzdatei %1 endete nach Karte %2: Die nächste Zeile ist leer oder enthält eine Karte ohne Frage, und dort endet ein Kartensatz.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>Das Lesen der Kartensatzdatei %1 endete vor der ersten Karte: Die Datei beginnt mit einer leeren Zeile oder einer Karte ohne Frage, und dort endet ein Kartensatz.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Die Karten danach bleiben in der Datei, werden aber nicht angezeigt; entfernen Sie die leere Zeile (etwa in einem Texteditor), um sie zu sehen.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Lesen beendet</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Es ist kein Drucker eingerichtet, auf dem die Karte gedruckt werden kann. Möchten Sie sie stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Karte drucken</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>Die Karte wurde nicht gedruckt: Der Drucker konnte sie nicht drucken.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>Der Kartensatz wurde nicht gedruckt: Seine Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>Der Kartensatz wurde nicht gedruckt: Er enthält keine Karten.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Es ist kein Drucker eingerichtet, auf dem der Kartensatz gedruckt werden kann. Möchten Sie ihn stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Kartensatz drucken</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>Der Kartensatz wurde nicht gedruckt: Der Drucker konnte ihn nicht drucken.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>Die PDF-Datei %1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Fortschritt: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Fällige Karten in den nächsten 30 Tagen</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Wiederholungen der letzten 30 Tage</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>noch keine Bewertungen</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Neue Karten: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>Im Lernen: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Gelernt: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>Heute fällig: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>In den nächsten 7 Tagen fällig: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>In den nächsten 30 Tagen fällig: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Wiederholungen der letzten 30 Tage: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Gewusst in den letzten 30 Tagen: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Kartensatz drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>Das Wiederholungsprotokoll dieses Sets kann nicht geschrieben werden, daher werden Bewertungen nicht gespeichert. Sie lernen ohne Bewertung weiter.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Wiederholungsprotokoll</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>Das war die letzte Karte dieser Wiederholung. Sie können die Karten frei weiterlernen.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Wiederholung beendet</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Jetzt ist keine Karte fällig. Die nächste Karte ist am %1 fällig.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Jetzt ist keine Karte fällig.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Sie können die Karten frei weiterlernen.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Fällige Karten wiederholen</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>In der letzten Sitzung wurde keine Karte mit „Nochmal“ bewertet.</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Vergessene Karten</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>Das Wiederholungsprotokoll dieses Sets, %1, ist ein Ordner oder eine Sonderdatei, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>Das Wiederholungsprotokoll dieses Sets, %1, ist eine Verknüpfung, und durch eine Verknüpfung wird nie ein Wiederholungsprotokoll geschrieben.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>Das Wiederholungsprotokoll dieses Sets, %1, gehört einem anderen Benutzer, in einem Ordner, in den auch andere schreiben können.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>Der Name des Wiederholungsprotokolls dieses Sets wäre für das Dateisystem zu lang.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>Das Wiederholungsprotokoll dieses Sets, %1, kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>Das Wiederholungsprotokoll dieses Sets, %1, kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>Die Bewertung ist aus: Bewertungen würden nicht gespeichert. Sie lernen weiter.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Bewertung aus</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>%n übrig</numerusform>
            <numerusform>%n übrig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Die Kartensatzdatei %1 wurde während Ihrer Eingabe von einem anderen Programm geändert; der Kartensatz wurde neu eingelesen.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Die Kartensatzdatei %1 wurde seit dem Einlesen von einem anderen Programm geändert, daher wurde nichts ausgeführt. Angezeigt wird jetzt der Kartensatz, wie ihn die Datei enthält: Sehen Sie ihn sich an und wählen Sie den Befehl erneut.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Kartensatz geändert</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>Die Kartensatzdatei %1 ist nicht mehr da: Ein anderes Programm hat sie verschoben, umbenannt oder gelöscht. Öffnen Sie sie erneut, sobald sie wieder da ist.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>Die Kartensatzdatei %1 wurde durch einen Ordner oder eine Spezialdatei ersetzt, die kein Kartensatz ist. Öffnen Sie sie erneut, sobald sie wieder eine Kartensatzdatei ist.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Die Kartensatzdatei %1 wurde von einem anderen Programm geändert und kann jetzt nicht gelesen werden. Öffnen Sie sie erneut, sobald sie lesbar ist.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Die Kartensatzdatei %1 wurde von einem anderen Programm geändert und enthält jetzt keine Karte.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Die Kartensatzdatei %1 wurde von einem anderen Programm geändert und neu eingelesen; das Lesen endete nach Karte %2 an einer Leerzeile oder einer Karte ohne Frage.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Die Kartensatzdatei %1 wurde von einem anderen Programm geändert und neu eingelesen; die angezeigte Karte ist nicht mehr darin, daher beginnt der Kartensatz wieder bei Karte 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Die Kartensatzdatei %1 wurde von einem anderen Programm geändert und neu eingelesen.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>&amp;Wiederholbare Mischreihenfolge</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>Le&amp;rnen</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>Fällige Karten &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>&amp;Vergessene Karten</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>Die eingegebene Karte wurde nicht gespeichert. Möchten Sie das Programm schließen und sie verlieren?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Kartensatz in UTF-8 umwandeln</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>Die Kartensatzdatei %1 ist in Windows-1252 gespeichert, das diese Zeichen nicht aufnehmen kann: %2

Den Kartensatz in UTF-8 umwandeln, das jede Sprache aufnehmen kann? Alle Karten bleiben, wie sie sind, aber ältere Versionen von Mnemoria würden sie verstümmelt anzeigen. Wenn Sie „Nein“ wählen, wird Ihre Karte nicht gespeichert, und der Kartensatz bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Ihre Karte wurde nicht gespeichert: Die Kartensatzdatei %1 konnte nicht in UTF-8 umgewandelt werden und ist unverändert.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>Die Kartensatzdatei %1 wurde in UTF-8 umgewandelt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Eine zu öffnende Kartensatzdatei. Ihr Ordner wird zum Arbeitsordner.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: nur eine Kartensatzdatei auf einmal</translation>
    </message>
</context>
</TS>
