<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velumo::AboutBox</name>
    <message>
        <source>About Velumo</source>
        <translation>Über Velumo</translation>
    </message>
    <message>
        <source>For more information visit the Velumo web site: %1</source>
        <translation>Weitere Informationen finden Sie auf der Website von Velumo: %1</translation>
    </message>
    <message>
        <source>For more information see Velumo&apos;s help: Help, Contents or F1.</source>
        <translation>Weitere Informationen finden Sie in der Hilfe von Velumo: Hilfe, Inhalt oder F1.</translation>
    </message>
    <message>
        <source>Velumo is a little program which helps you to write HTML code concerning color. Use it to get simple hexadecimal or named color value or to generate &lt;BODY&gt; tag color settings or various CSS color strings.</source>
        <translation>Velumo ist ein kleines Programm, das beim Schreiben von HTML-Code für Farben hilft: einfache hexadezimale oder benannte Farbwerte, Farbangaben des &lt;BODY&gt;-Tags oder verschiedene CSS-Farbangaben.</translation>
    </message>
    <message>
        <source>© 2026 Velumo developers</source>
        <translation>© 2026 die Velumo-Entwickler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velumo::CodeArea</name>
    <message>
        <source>Nothing dropped: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation>Nichts abgelegt: Der Ausgabebereich fasst höchstens %1 Zeichen, mit diesem Text wären es %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation>Nichts eingefügt: Der Ausgabebereich fasst höchstens %1 Zeichen, mit diesem Text wären es %2.</translation>
    </message>
</context>
<context>
    <name>velumo::ColorEntryDialog</name>
    <message>
        <source>Enter Color</source>
        <translation>Farbe eingeben</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color read</source>
        <translation>Gelesene Farbe</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
</context>
<context>
    <name>velumo::CommandLine</name>
    <message>
        <source>Mixes a color and writes its HTML and CSS code for web pages.</source>
        <translation>Mischt eine Farbe und schreibt ihren HTML- und CSS-Code für Webseiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>velumo::ErrorBoundary</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger Ganzzahlwert</translation>
    </message>
</context>
<context>
    <name>velumo::GrabColorPicker</name>
    <message>
        <source>the window is closing</source>
        <translation>das Fenster wird geschlossen</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>der Bildschirm konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the mouse pointer could not be taken for picking</source>
        <translation>der Mauszeiger konnte nicht zum Aufnehmen übernommen werden</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>velumo::GuardedApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>velumo::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Velumo Help</source>
        <translation>Velumo-Hilfe</translation>
    </message>
    <message>
        <source>This help file is not part of Velumo&apos;s help.</source>
        <translation>Diese Hilfedatei gehört nicht zur Hilfe von Velumo.</translation>
    </message>
    <message>
        <source>The help file was not found.</source>
        <translation>Die Hilfedatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Only pages of this help are opened here; this link was not followed: %1</source>
        <translation>Hier werden nur Seiten dieser Hilfe geöffnet; dieser Link wurde nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>This help page is missing: %1</source>
        <translation>Diese Hilfeseite fehlt: %1</translation>
    </message>
    <message>
        <source>Velumo works as usual without its help.</source>
        <translation>Velumo funktioniert auch ohne seine Hilfe wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>velumo::MainWindow</name>
    <message>
        <source>Took %1 again: %2</source>
        <translation>%1 erneut übernommen: %2</translation>
    </message>
    <message>
        <source>Nothing picked: %1</source>
        <translation>Nichts aufgenommen: %1</translation>
    </message>
    <message>
        <source>Picking: click or press Enter to take a color, Esc cancels</source>
        <translation>Aufnahme: Klicken oder Eingabe übernimmt, Esc bricht ab</translation>
    </message>
    <message>
        <source>Nothing copied: the color has no CSS name</source>
        <translation>Nichts kopiert: Die Farbe hat keinen CSS-Namen</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>The sample page and the swatch show their colors as seen with %1; the generated code keeps the colors themselves.</source>
        <translation>Die Beispielseite und das Farbfeld zeigen ihre Farben, wie sie mit %1 gesehen werden; der erzeugte Code behält die Farben selbst.</translation>
    </message>
    <message>
        <source>complete CSS set</source>
        <translation>vollständiger CSS-Satz</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Farbfeld</translation>
    </message>
    <message>
        <source>The color mixed from the red, green and blue components.</source>
        <translation>Die aus den Anteilen Rot, Grün und Blau gemischte Farbe.</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Erzeugter Code</translation>
    </message>
    <message>
        <source>The code Generate Code writes, to edit by hand or copy to the clipboard.</source>
        <translation>Der Code, den „Code erzeugen“ schreibt, zum Bearbeiten von Hand oder Kopieren in die Zwischenablage.</translation>
    </message>
    <message>
        <source>&amp;Generate Code</source>
        <translation>Code &amp;erzeugen</translation>
    </message>
    <message>
        <source>Writes the code of the chosen option into the generated code area.</source>
        <translation>Schreibt den Code der gewählten Option in den Bereich für erzeugten Code.</translation>
    </message>
    <message>
        <source>Page background sample</source>
        <translation>Beispiel für den Seitenhintergrund</translation>
    </message>
    <message>
        <source>The background of the sample page. A double-click gives it the swatch color.</source>
        <translation>Der Hintergrund der Beispielseite. Ein Doppelklick gibt ihm die Farbe des Farbfelds.</translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Link sample</source>
        <translation>Beispiel für normalen Link</translation>
    </message>
    <message>
        <source>The color of a link not yet visited. A double-click gives it the swatch color.</source>
        <translation>Die Farbe eines noch nicht besuchten Links. Ein Doppelklick gibt ihm die Farbe des Farbfelds.</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besucht</translation>
    </message>
    <message>
        <source>Visited Link sample</source>
        <translation>Beispiel für besuchten Link</translation>
    </message>
    <message>
        <source>The color of a visited link. A double-click gives it the swatch color.</source>
        <translation>Die Farbe eines besuchten Links. Ein Doppelklick gibt ihm die Farbe des Farbfelds.</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active Link sample</source>
        <translation>Beispiel für aktiven Link</translation>
    </message>
    <message>
        <source>The color of a link while it is clicked. A double-click gives it the swatch color.</source>
        <translation>Die Farbe eines Links, während er angeklickt wird. Ein Doppelklick gibt ihm die Farbe des Farbfelds.</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Hover Link sample</source>
        <translation>Beispiel für Hover-Link</translation>
    </message>
    <message>
        <source>The color of a link under the mouse pointer. A double-click gives it the swatch color.</source>
        <translation>Die Farbe eines Links unter dem Mauszeiger. Ein Doppelklick gibt ihm die Farbe des Farbfelds.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Plain Text sample</source>
        <translation>Beispiel für einfachen Text</translation>
    </message>
    <message>
        <source>The color of the text of the sample page. A double-click gives it the swatch color.</source>
        <translation>Die Farbe des Textes der Beispielseite. Ein Doppelklick gibt ihm die Farbe des Farbfelds.</translation>
    </message>
    <message>
        <source>&amp;Simply generare color</source>
        <translation>Nur die &amp;Farbe erzeugen</translation>
    </message>
    <message>
        <source>Generate the mixed color as a hexadecimal value.</source>
        <translation>Die gemischte Farbe als hexadezimalen Wert erzeugen.</translation>
    </message>
    <message>
        <source>Code for &lt;&amp;BODY&gt; tag</source>
        <translation>Code für &lt;&amp;BODY&gt;-Tag</translation>
    </message>
    <message>
        <source>Generate an HTML BODY tag with the colors of the sample page.</source>
        <translation>Einen HTML-BODY-Tag mit den Farben der Beispielseite erzeugen.</translation>
    </message>
    <message>
        <source>Code for &amp;CSS</source>
        <translation>Code für &amp;CSS</translation>
    </message>
    <message>
        <source>Generate CSS: the rule set of the sample page, or one property with the mixed color.</source>
        <translation>CSS erzeugen: den Regelsatz der Beispielseite oder eine Eigenschaft mit der gemischten Farbe.</translation>
    </message>
    <message>
        <source>CSS code</source>
        <translation>CSS-Code</translation>
    </message>
    <message>
        <source>The complete rule set of the sample page, or the property to write with the mixed color.</source>
        <translation>Der vollständige Regelsatz der Beispielseite oder die Eigenschaft, die mit der gemischten Farbe geschrieben wird.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Schieberegler Rot</translation>
    </message>
    <message>
        <source>Sets the red component, 0 to 255.</source>
        <translation>Stellt den Rotanteil ein, 0 bis 255.</translation>
    </message>
    <message>
        <source>Red component</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>The red component of the mixed color, 0 to 255.</source>
        <translation>Der Rotanteil der gemischten Farbe, 0 bis 255.</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Schieberegler Grün</translation>
    </message>
    <message>
        <source>Sets the green component, 0 to 255.</source>
        <translation>Stellt den Grünanteil ein, 0 bis 255.</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Schieberegler Blau</translation>
    </message>
    <message>
        <source>Sets the blue component, 0 to 255.</source>
        <translation>Stellt den Blauanteil ein, 0 bis 255.</translation>
    </message>
    <message>
        <source>Green component</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>The green component of the mixed color, 0 to 255.</source>
        <translation>Der Grünanteil der gemischten Farbe, 0 bis 255.</translation>
    </message>
    <message>
        <source>Blue component</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>The blue component of the mixed color, 0 to 255.</source>
        <translation>Der Blauanteil der gemischten Farbe, 0 bis 255.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the generated code to the clipboard.</source>
        <translation>Kopiert den erzeugten Code in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Empties the generated code area.</source>
        <translation>Leert den Bereich für erzeugten Code.</translation>
    </message>
</context>
<context>
    <name>velumo::Menus</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Enter Color…</source>
        <translation>Farbe eingeben…</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <source>Copy Color As</source>
        <translation>Farbe kopieren als</translation>
    </message>
    <message>
        <source>Give Swatch Color To</source>
        <translation>Farbfeldfarbe übertragen auf</translation>
    </message>
    <message>
        <source>Make Readable</source>
        <translation>Lesbar machen</translation>
    </message>
    <message>
        <source>&amp;Simulate Color Vision</source>
        <translation>&amp;Farbsehen simulieren</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>CSS name</source>
        <translation>CSS-Name</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopie</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation>&amp;Tritanopie</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Achromatopsie</translation>
    </message>
    <message>
        <source>P&amp;rotanomaly</source>
        <translation>P&amp;rotanomalie</translation>
    </message>
    <message>
        <source>D&amp;euteranomaly</source>
        <translation>D&amp;euteranomalie</translation>
    </message>
    <message>
        <source>Tr&amp;itanomaly</source>
        <translation>Tr&amp;itanomalie</translation>
    </message>
    <message>
        <source>Make Swatch Readable on Background</source>
        <translation>Farbfeld auf dem Hintergrund lesbar machen</translation>
    </message>
    <message>
        <source>All Texts</source>
        <translation>Alle Texte</translation>
    </message>
    <message>
        <source>Aim for AAA (7:1)</source>
        <translation>Ziel AAA (7:1)</translation>
    </message>
    <message>
        <source>For Every Color Vision</source>
        <translation>Für jedes Farbsehen</translation>
    </message>
    <message>
        <source>No CSS name</source>
        <translation>Kein CSS-Name</translation>
    </message>
    <message>
        <source>No colors yet</source>
        <translation>Noch keine Farben</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a severity, in percent</comment>
        <translation>&amp;%1 %</translation>
    </message>
</context>
<context>
    <name>velumo::PortalColorPicker</name>
    <message>
        <source>no desktop portal is running</source>
        <translation>es läuft kein Desktop-Portal</translation>
    </message>
    <message>
        <source>the desktop portal cannot pick colors</source>
        <translation>das Desktop-Portal kann keine Farben aufnehmen</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>das Desktop-Portal hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>das Desktop-Portal hat abgelehnt (%1)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the desktop portal</source>
        <translation>es gibt keinen Sitzungsbus, über den das Desktop-Portal erreichbar wäre</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the desktop portal answered without a color</source>
        <translation>das Desktop-Portal hat ohne Farbe geantwortet</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker closed without a color</source>
        <translation>die Farbauswahl der Arbeitsumgebung wurde ohne Farbe geschlossen</translation>
    </message>
</context>
<context>
    <name>velumo::ReadableColors</name>
    <message>
        <source>%1: %2 passes %3 for every vision, %4</source>
        <translation>%1: %2 besteht %3 für jedes Sehen, %4</translation>
    </message>
    <message>
        <source>%1: no color passes %2 for every vision</source>
        <translation>%1: Keine Farbe besteht %2 für jedes Sehen</translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 for every vision</source>
        <translation>%1: %2 → %3, %4 für jedes Sehen</translation>
    </message>
    <message>
        <source>%1: %2 passes %3, %4 on %5</source>
        <translation>%1: %2 besteht %3, %4 auf %5</translation>
    </message>
    <message>
        <source>%1: no color passes %2 on %3</source>
        <translation>%1: Keine Farbe besteht %2 auf %3</translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 on %5</source>
        <translation>%1: %2 → %3, %4 auf %5</translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 for every vision</source>
        <translation>Alle Texte: Keine Farbe besteht %1 für jedes Sehen</translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 on %2</source>
        <translation>Alle Texte: Keine Farbe besteht %1 auf %2</translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 for every vision</source>
        <translation>Alle Texte: %1 geändert, %2 bestanden %3 für jedes Sehen</translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 on %4</source>
        <translation>Alle Texte: %1 geändert, %2 bestanden %3 auf %4</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Farbfeld</translation>
    </message>
</context>
<context>
    <name>velumo::SamplePage</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Changes &quot;BGCOLOR&quot; or &quot;background-color&quot; property</source>
        <translation>Ändert die Eigenschaft „BGCOLOR“ oder „background-color“</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Einfacher Text</translation>
    </message>
    <message>
        <source>Changes plain text color (&quot;TEXT&quot; or &quot;color&quot;)</source>
        <translation>Ändert die Farbe des einfachen Textes („TEXT“ oder „color“)</translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation>Normaler Link</translation>
    </message>
    <message>
        <source>Changes &quot;LINK&quot; or &quot;A:LINK&quot; color property</source>
        <translation>Ändert die Farbeigenschaft „LINK“ oder „A:LINK“</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Changes &quot;VLINK&quot; or &quot;A:VISITED&quot; color property</source>
        <translation>Ändert die Farbeigenschaft „VLINK“ oder „A:VISITED“</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Changes &quot;ALINK&quot; or &quot;A:ACTIVE&quot; color property</source>
        <translation>Ändert die Farbeigenschaft „ALINK“ oder „A:ACTIVE“</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Hover-Link</translation>
    </message>
    <message>
        <source>Changes &quot;A:HOVER&quot; color property</source>
        <translation>Ändert die Farbeigenschaft „A:HOVER“</translation>
    </message>
</context>
<context>
    <name>velumo::SampleToolTips</name>
    <message>
        <source>AA fail, AAA fail</source>
        <translation>AA nicht bestanden, AAA nicht bestanden</translation>
    </message>
    <message>
        <source>AA fail, AAA pass</source>
        <translation>AA nicht bestanden, AAA bestanden</translation>
    </message>
    <message>
        <source>AA pass, AAA fail</source>
        <translation>AA bestanden, AAA nicht bestanden</translation>
    </message>
    <message>
        <source>AA pass, AAA pass</source>
        <translation>AA bestanden, AAA bestanden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an element and its color</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Farbfeld</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Seitenhintergrund</translation>
    </message>
    <message>
        <source>Contrast on %1: %2</source>
        <translation>Kontrast auf %1: %2</translation>
    </message>
    <message>
        <source>Normal text: %1</source>
        <translation>Normaler Text: %1</translation>
    </message>
    <message>
        <source>Large text: %1</source>
        <translation>Großer Text: %1</translation>
    </message>
    <message>
        <source>%1 for every color vision</source>
        <comment>a contrast level</comment>
        <translation>%1 für jedes Farbsehen</translation>
    </message>
    <message>
        <source>No color passes %1</source>
        <translation>Keine Farbe besteht %1</translation>
    </message>
    <message>
        <source>Nearest passing %1: %2, %3</source>
        <translation>Nächste Farbe, die %1 besteht: %2, %3</translation>
    </message>
    <message>
        <source>As seen with %1: %2</source>
        <translation>Gesehen mit %1: %2</translation>
    </message>
    <message>
        <source>As seen with %1: %2, contrast %3</source>
        <translation>Gesehen mit %1: %2, Kontrast %3</translation>
    </message>
    <message>
        <source>Looks like the plain text but for its underline</source>
        <translation>Sieht bis auf die Unterstreichung wie der einfache Text aus</translation>
    </message>
    <message>
        <source>Looks like the plain text</source>
        <translation>Sieht wie der einfache Text aus</translation>
    </message>
    <message>
        <source>Differs from the plain text by color and underline</source>
        <translation>Unterscheidet sich vom einfachen Text durch Farbe und Unterstreichung</translation>
    </message>
    <message>
        <source>Differs from the plain text by color alone</source>
        <translation>Unterscheidet sich vom einfachen Text nur durch die Farbe</translation>
    </message>
</context>
<context>
    <name>velumo::ScreenColorPicker</name>
    <message>
        <source>no color came within %1 seconds</source>
        <translation>innerhalb von %1 Sekunden kam keine Farbe</translation>
    </message>
    <message>
        <source>the %1 platform offers no way to pick from the screen</source>
        <translation>die Plattform %1 bietet keine Möglichkeit, Farben vom Bildschirm aufzunehmen</translation>
    </message>
    <message>
        <source>A pick is already open: take a color, or press Esc to cancel it</source>
        <translation>Aufnahme läuft: Farbe nehmen oder mit Esc abbrechen</translation>
    </message>
    <message>
        <source>cancelled; the desktop&apos;s picker was asked to close</source>
        <translation>abgebrochen; die Farbauswahl der Arbeitsumgebung wurde zum Schließen aufgefordert</translation>
    </message>
</context>
<context>
    <name>velumo::SimulationNames</name>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalie</translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation>Deuteranomalie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normales Sehen</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>normalem Sehen</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <comment>an anomaly and its severity in percent</comment>
        <translation>%1 %2 %</translation>
    </message>
</context>
<context>
    <name>velumo::TakenColor</name>
    <message>
        <source>Dropped %1: %2</source>
        <translation>%1 abgelegt: %2</translation>
    </message>
    <message>
        <source>Nothing dropped: %1</source>
        <translation>Nichts abgelegt: %1</translation>
    </message>
    <message>
        <source>the drop holds no color</source>
        <translation>das Abgelegte enthält keine Farbe</translation>
    </message>
    <message>
        <source>the drop holds a text far too long for a color</source>
        <translation>das Abgelegte enthält einen viel zu langen Text für eine Farbe</translation>
    </message>
    <message>
        <source>Entered %1: %2</source>
        <translation>%1 eingegeben: %2</translation>
    </message>
    <message>
        <source>Nothing entered: %1</source>
        <translation>Nichts eingegeben: %1</translation>
    </message>
    <message>
        <source>the line holds no color</source>
        <translation>die Zeile enthält keine Farbe</translation>
    </message>
    <message>
        <source>the line holds a text far too long for a color</source>
        <translation>die Zeile enthält einen viel zu langen Text für eine Farbe</translation>
    </message>
    <message>
        <source>Pasted %1: %2</source>
        <translation>%1 eingefügt: %2</translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>Nichts eingefügt: %1</translation>
    </message>
    <message>
        <source>the clipboard holds no color</source>
        <translation>die Zwischenablage enthält keine Farbe</translation>
    </message>
    <message>
        <source>the clipboard holds a text far too long for a color</source>
        <translation>die Zwischenablage enthält einen viel zu langen Text für eine Farbe</translation>
    </message>
    <message>
        <source>%1 needs currentcolor: the color of the text around it</source>
        <translation>%1 braucht currentcolor: die Farbe des umgebenden Textes</translation>
    </message>
    <message>
        <source>%1 needs a system color: the colors of the browser showing the page</source>
        <translation>%1 braucht eine Systemfarbe: die Farben des Browsers, der die Seite zeigt</translation>
    </message>
    <message>
        <source>%1 needs the page&apos;s other rules: a CSS-wide keyword takes its color from them</source>
        <translation>%1 braucht die übrigen Regeln der Seite: ein CSS-weites Schlüsselwort nimmt seine Farbe von ihnen</translation>
    </message>
    <message>
        <source>%1 needs var(): a page&apos;s custom property</source>
        <translation>%1 braucht var(): eine benutzerdefinierte Eigenschaft der Seite</translation>
    </message>
    <message>
        <source>%1 needs env(): a value of the browser showing the page</source>
        <translation>%1 braucht env(): einen Wert des Browsers, der die Seite zeigt</translation>
    </message>
    <message>
        <source>%1 needs attr(): an attribute of the element it colors</source>
        <translation>%1 braucht attr(): ein Attribut des Elements, das es färbt</translation>
    </message>
    <message>
        <source>%1 needs light-dark(): the page&apos;s color scheme</source>
        <translation>%1 braucht light-dark(): das Farbschema der Seite</translation>
    </message>
    <message>
        <source>%1 needs the element&apos;s place among its siblings in the page</source>
        <translation>%1 braucht die Stellung des Elements unter seinen Geschwistern auf der Seite</translation>
    </message>
    <message>
        <source>%1 has no one sRGB color without a printer&apos;s profile</source>
        <translation>%1 hat ohne das Profil eines Druckers keine eindeutige sRGB-Farbe</translation>
    </message>
    <message>
        <source>%1 needs a page&apos;s font or window size for its relative length</source>
        <translation>%1 braucht für seine relative Länge die Schrift- oder Fenstergröße einer Seite</translation>
    </message>
    <message>
        <source>%1 has no color without a page around it</source>
        <translation>%1 hat ohne umgebende Seite keine Farbe</translation>
    </message>
    <message>
        <source>%1 holds several colors</source>
        <translation>%1 enthält mehrere Farben</translation>
    </message>
    <message>
        <source>%1 is not a CSS color</source>
        <translation>%1 ist keine CSS-Farbe</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 aufgenommen</translation>
    </message>
    <message>
        <source>Dropped %1 without its transparency: %2</source>
        <translation>%1 ohne Transparenz abgelegt: %2</translation>
    </message>
    <message>
        <source>Dropped %1, mapped into sRGB: %2</source>
        <translation>%1 abgelegt und in sRGB abgebildet: %2</translation>
    </message>
    <message>
        <source>Dropped %1 without its transparency, mapped into sRGB: %2</source>
        <translation>%1 ohne Transparenz abgelegt, in sRGB abgebildet: %2</translation>
    </message>
    <message>
        <source>Dropped a color without its transparency: %1</source>
        <translation>Eine Farbe ohne Transparenz abgelegt: %1</translation>
    </message>
    <message>
        <source>Entered %1 without its transparency: %2</source>
        <translation>%1 ohne Transparenz eingegeben: %2</translation>
    </message>
    <message>
        <source>Entered %1, mapped into sRGB: %2</source>
        <translation>%1 eingegeben und in sRGB abgebildet: %2</translation>
    </message>
    <message>
        <source>Entered %1 without its transparency, mapped into sRGB: %2</source>
        <translation>%1 ohne Transparenz eingegeben, in sRGB abgebildet: %2</translation>
    </message>
    <message>
        <source>Entered a color without its transparency: %1</source>
        <translation>Eine Farbe ohne Transparenz eingegeben: %1</translation>
    </message>
    <message>
        <source>Pasted %1 without its transparency: %2</source>
        <translation>%1 ohne Transparenz eingefügt: %2</translation>
    </message>
    <message>
        <source>Pasted %1, mapped into sRGB: %2</source>
        <translation>%1 eingefügt und in sRGB abgebildet: %2</translation>
    </message>
    <message>
        <source>Pasted %1 without its transparency, mapped into sRGB: %2</source>
        <translation>%1 ohne Transparenz eingefügt, in sRGB abgebildet: %2</translation>
    </message>
    <message>
        <source>Pasted a color without its transparency: %1</source>
        <translation>Eine Farbe ohne Transparenz eingefügt: %1</translation>
    </message>
    <message>
        <source>%1 without its transparency</source>
        <translation>%1 ohne Transparenz</translation>
    </message>
    <message>
        <source>%1, mapped into sRGB</source>
        <translation>%1, in sRGB abgebildet</translation>
    </message>
    <message>
        <source>%1 without its transparency, mapped into sRGB</source>
        <translation>%1 ohne Transparenz, in sRGB abgebildet</translation>
    </message>
</context>
</TS>
