<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>velumo::AboutBox</name>
    <message>
        <source>About Velumo</source>
        <translation>À propos de Velumo</translation>
    </message>
    <message>
        <source>For more information visit the Velumo web site: %1</source>
        <translation>Pour en savoir plus, consultez le site web de Velumo&#xa0;: %1</translation>
    </message>
    <message>
        <source>For more information see Velumo&apos;s help: Help, Contents or F1.</source>
        <translation>Pour en savoir plus, consultez l&apos;aide de Velumo&#xa0;: Aide, Sommaire ou F1.</translation>
    </message>
    <message>
        <source>Velumo is a little program which helps you to write HTML code concerning color. Use it to get simple hexadecimal or named color value or to generate &lt;BODY&gt; tag color settings or various CSS color strings.</source>
        <translation>Velumo est un petit programme qui aide à écrire le code HTML des couleurs&#xa0;: une valeur hexadécimale ou nommée, les couleurs d&apos;une balise &lt;BODY&gt; ou diverses chaînes de couleur CSS.</translation>
    </message>
    <message>
        <source>© 2026 Velumo developers</source>
        <translation>© 2026 les développeurs de Velumo</translation>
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
        <translation>Rien n&apos;a été déposé&#xa0;: la zone de sortie contient au plus %1 caractères, et avec ce texte elle en contiendrait %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation>Rien n&apos;a été collé&#xa0;: la zone de sortie contient au plus %1 caractères, et avec ce texte elle en contiendrait %2.</translation>
    </message>
</context>
<context>
    <name>velumo::ColorEntryDialog</name>
    <message>
        <source>Enter Color</source>
        <translation>Saisir une couleur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color read</source>
        <translation>Couleur lue</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
</context>
<context>
    <name>velumo::CommandLine</name>
    <message>
        <source>Mixes a color and writes its HTML and CSS code for web pages.</source>
        <translation>Mélange une couleur et écrit son code HTML et CSS pour les pages web.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>velumo::ErrorBoundary</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>velumo::GrabColorPicker</name>
    <message>
        <source>the window is closing</source>
        <translation>la fenêtre se ferme</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>l&apos;écran n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>the mouse pointer could not be taken for picking</source>
        <translation>le pointeur de la souris n&apos;a pas pu être pris pour le prélèvement</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>velumo::GuardedApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>velumo::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Velumo Help</source>
        <translation>Aide de Velumo</translation>
    </message>
    <message>
        <source>This help file is not part of Velumo&apos;s help.</source>
        <translation>Ce fichier d&apos;aide ne fait pas partie de l&apos;aide de Velumo.</translation>
    </message>
    <message>
        <source>The help file was not found.</source>
        <translation>Le fichier d&apos;aide est introuvable.</translation>
    </message>
    <message>
        <source>Only pages of this help are opened here; this link was not followed: %1</source>
        <translation>Seules les pages de cette aide s&apos;ouvrent ici&#xa0;; ce lien n&apos;a pas été suivi&#xa0;: %1</translation>
    </message>
    <message>
        <source>This help page is missing: %1</source>
        <translation>Cette page d&apos;aide est absente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Velumo works as usual without its help.</source>
        <translation>Velumo fonctionne normalement sans son aide.</translation>
    </message>
</context>
<context>
    <name>velumo::MainWindow</name>
    <message>
        <source>Took %1 again: %2</source>
        <translation>%1 reprise&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing picked: %1</source>
        <translation>Rien n&apos;a été prélevé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Picking: click or press Enter to take a color, Esc cancels</source>
        <translation>Prélever&#xa0;: clic ou Entrée, Échap pour annuler</translation>
    </message>
    <message>
        <source>Nothing copied: the color has no CSS name</source>
        <translation>Rien n&apos;a été copié&#xa0;: la couleur n&apos;a pas de nom CSS</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>The sample page and the swatch show their colors as seen with %1; the generated code keeps the colors themselves.</source>
        <translation>La page d&apos;exemple et l&apos;échantillon montrent leurs couleurs telles que vues avec une %1&#xa0;; le code généré garde les couleurs elles-mêmes.</translation>
    </message>
    <message>
        <source>complete CSS set</source>
        <translation>ensemble CSS complet</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Échantillon de couleur</translation>
    </message>
    <message>
        <source>The color mixed from the red, green and blue components.</source>
        <translation>La couleur mélangée à partir des composantes rouge, verte et bleue.</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Code généré</translation>
    </message>
    <message>
        <source>The code Generate Code writes, to edit by hand or copy to the clipboard.</source>
        <translation>Le code qu&apos;écrit «&#xa0;Générer le code&#xa0;», à modifier à la main ou à copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Generate Code</source>
        <translation>&amp;Générer le code</translation>
    </message>
    <message>
        <source>Writes the code of the chosen option into the generated code area.</source>
        <translation>Écrit le code de l&apos;option choisie dans la zone du code généré.</translation>
    </message>
    <message>
        <source>Page background sample</source>
        <translation>Exemple d&apos;arrière-plan de la page</translation>
    </message>
    <message>
        <source>The background of the sample page. A double-click gives it the swatch color.</source>
        <translation>L&apos;arrière-plan de la page d&apos;exemple. Un double-clic lui donne la couleur de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Link sample</source>
        <translation>Exemple de lien normal</translation>
    </message>
    <message>
        <source>The color of a link not yet visited. A double-click gives it the swatch color.</source>
        <translation>La couleur d&apos;un lien pas encore visité. Un double-clic lui donne la couleur de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Visité</translation>
    </message>
    <message>
        <source>Visited Link sample</source>
        <translation>Exemple de lien visité</translation>
    </message>
    <message>
        <source>The color of a visited link. A double-click gives it the swatch color.</source>
        <translation>La couleur d&apos;un lien visité. Un double-clic lui donne la couleur de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Active Link sample</source>
        <translation>Exemple de lien actif</translation>
    </message>
    <message>
        <source>The color of a link while it is clicked. A double-click gives it the swatch color.</source>
        <translation>La couleur d&apos;un lien pendant qu&apos;on clique dessus. Un double-clic lui donne la couleur de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Hover Link sample</source>
        <translation>Exemple de lien survolé</translation>
    </message>
    <message>
        <source>The color of a link under the mouse pointer. A double-click gives it the swatch color.</source>
        <translation>La couleur d&apos;un lien sous le pointeur de la souris. Un double-clic lui donne la couleur de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Plain Text sample</source>
        <translation>Exemple de texte simple</translation>
    </message>
    <message>
        <source>The color of the text of the sample page. A double-click gives it the swatch color.</source>
        <translation>La couleur du texte de la page d&apos;exemple. Un double-clic lui donne la couleur de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>&amp;Simply generare color</source>
        <translation>Générer la couleur &amp;seule</translation>
    </message>
    <message>
        <source>Generate the mixed color as a hexadecimal value.</source>
        <translation>Générer la couleur mélangée sous forme de valeur hexadécimale.</translation>
    </message>
    <message>
        <source>Code for &lt;&amp;BODY&gt; tag</source>
        <translation>Code pour la balise &lt;&amp;BODY&gt;</translation>
    </message>
    <message>
        <source>Generate an HTML BODY tag with the colors of the sample page.</source>
        <translation>Générer une balise HTML BODY avec les couleurs de la page d&apos;exemple.</translation>
    </message>
    <message>
        <source>Code for &amp;CSS</source>
        <translation>Code pour &amp;CSS</translation>
    </message>
    <message>
        <source>Generate CSS: the rule set of the sample page, or one property with the mixed color.</source>
        <translation>Générer du CSS&#xa0;: l&apos;ensemble de règles de la page d&apos;exemple, ou une propriété avec la couleur mélangée.</translation>
    </message>
    <message>
        <source>CSS code</source>
        <translation>Code CSS</translation>
    </message>
    <message>
        <source>The complete rule set of the sample page, or the property to write with the mixed color.</source>
        <translation>L&apos;ensemble de règles complet de la page d&apos;exemple, ou la propriété à écrire avec la couleur mélangée.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>V&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B&#xa0;:</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Curseur du rouge</translation>
    </message>
    <message>
        <source>Sets the red component, 0 to 255.</source>
        <translation>Règle la composante rouge, de 0 à 255.</translation>
    </message>
    <message>
        <source>Red component</source>
        <translation>Composante rouge</translation>
    </message>
    <message>
        <source>The red component of the mixed color, 0 to 255.</source>
        <translation>La composante rouge de la couleur mélangée, de 0 à 255.</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Curseur du vert</translation>
    </message>
    <message>
        <source>Sets the green component, 0 to 255.</source>
        <translation>Règle la composante verte, de 0 à 255.</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Curseur du bleu</translation>
    </message>
    <message>
        <source>Sets the blue component, 0 to 255.</source>
        <translation>Règle la composante bleue, de 0 à 255.</translation>
    </message>
    <message>
        <source>Green component</source>
        <translation>Composante verte</translation>
    </message>
    <message>
        <source>The green component of the mixed color, 0 to 255.</source>
        <translation>La composante verte de la couleur mélangée, de 0 à 255.</translation>
    </message>
    <message>
        <source>Blue component</source>
        <translation>Composante bleue</translation>
    </message>
    <message>
        <source>The blue component of the mixed color, 0 to 255.</source>
        <translation>La composante bleue de la couleur mélangée, de 0 à 255.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the generated code to the clipboard.</source>
        <translation>Copie le code généré dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Empties the generated code area.</source>
        <translation>Vide la zone du code généré.</translation>
    </message>
</context>
<context>
    <name>velumo::Menus</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>Enter Color…</source>
        <translation>Saisir une couleur…</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Prélever une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Copy Color As</source>
        <translation>Copier la couleur comme</translation>
    </message>
    <message>
        <source>Give Swatch Color To</source>
        <translation>Appliquer la couleur de l&apos;échantillon à</translation>
    </message>
    <message>
        <source>Make Readable</source>
        <translation>Rendre lisible</translation>
    </message>
    <message>
        <source>&amp;Simulate Color Vision</source>
        <translation>&amp;Simuler la vision des couleurs</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>CSS name</source>
        <translation>Nom CSS</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deutéranopie</translation>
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
        <translation>D&amp;eutéranomalie</translation>
    </message>
    <message>
        <source>Tr&amp;itanomaly</source>
        <translation>Tr&amp;itanomalie</translation>
    </message>
    <message>
        <source>Make Swatch Readable on Background</source>
        <translation>Rendre l&apos;échantillon lisible sur le fond</translation>
    </message>
    <message>
        <source>All Texts</source>
        <translation>Tous les textes</translation>
    </message>
    <message>
        <source>Aim for AAA (7:1)</source>
        <translation>Viser AAA (7:1)</translation>
    </message>
    <message>
        <source>For Every Color Vision</source>
        <translation>Pour toute vision des couleurs</translation>
    </message>
    <message>
        <source>No CSS name</source>
        <translation>Aucun nom CSS</translation>
    </message>
    <message>
        <source>No colors yet</source>
        <translation>Aucune couleur pour l&apos;instant</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>Vision &amp;normale</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a severity, in percent</comment>
        <translation>&amp;%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>velumo::PortalColorPicker</name>
    <message>
        <source>no desktop portal is running</source>
        <translation>aucun portail de bureau n&apos;est lancé</translation>
    </message>
    <message>
        <source>the desktop portal cannot pick colors</source>
        <translation>le portail de bureau ne sait pas prélever de couleur</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>le portail de bureau n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>le portail de bureau a refusé (%1)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the desktop portal</source>
        <translation>aucun bus de session ne permet d&apos;atteindre le portail de bureau</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the desktop portal answered without a color</source>
        <translation>le portail de bureau a répondu sans couleur</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker closed without a color</source>
        <translation>le sélecteur du bureau s&apos;est fermé sans couleur</translation>
    </message>
</context>
<context>
    <name>velumo::ReadableColors</name>
    <message>
        <source>%1: %2 passes %3 for every vision, %4</source>
        <translation>%1&#xa0;: %2 réussit %3 pour toute vision, %4</translation>
    </message>
    <message>
        <source>%1: no color passes %2 for every vision</source>
        <translation>%1&#xa0;: aucune couleur ne réussit %2 pour toute vision</translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 for every vision</source>
        <translation>%1&#xa0;: %2 → %3, %4 pour toute vision</translation>
    </message>
    <message>
        <source>%1: %2 passes %3, %4 on %5</source>
        <translation>%1&#xa0;: %2 réussit %3, %4 sur %5</translation>
    </message>
    <message>
        <source>%1: no color passes %2 on %3</source>
        <translation>%1&#xa0;: aucune couleur ne réussit %2 sur %3</translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 on %5</source>
        <translation>%1&#xa0;: %2 → %3, %4 sur %5</translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 for every vision</source>
        <translation>Tous les textes&#xa0;: aucune couleur ne réussit %1 pour toute vision</translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 on %2</source>
        <translation>Tous les textes&#xa0;: aucune couleur ne réussit %1 sur %2</translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 for every vision</source>
        <translation>Tous les textes&#xa0;: %1 modifiés, %2 conformes %3 pour toute vision</translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 on %4</source>
        <translation>Tous les textes&#xa0;: %1 modifiés, %2 conformes %3 sur %4</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Échantillon</translation>
    </message>
</context>
<context>
    <name>velumo::SamplePage</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Changes &quot;BGCOLOR&quot; or &quot;background-color&quot; property</source>
        <translation>Modifie la propriété «&#xa0;BGCOLOR&#xa0;» ou «&#xa0;background-color&#xa0;»</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texte simple</translation>
    </message>
    <message>
        <source>Changes plain text color (&quot;TEXT&quot; or &quot;color&quot;)</source>
        <translation>Modifie la couleur du texte simple («&#xa0;TEXT&#xa0;» ou «&#xa0;color&#xa0;»)</translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation>Lien normal</translation>
    </message>
    <message>
        <source>Changes &quot;LINK&quot; or &quot;A:LINK&quot; color property</source>
        <translation>Modifie la propriété de couleur «&#xa0;LINK&#xa0;» ou «&#xa0;A:LINK&#xa0;»</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Changes &quot;VLINK&quot; or &quot;A:VISITED&quot; color property</source>
        <translation>Modifie la propriété de couleur «&#xa0;VLINK&#xa0;» ou «&#xa0;A:VISITED&#xa0;»</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <source>Changes &quot;ALINK&quot; or &quot;A:ACTIVE&quot; color property</source>
        <translation>Modifie la propriété de couleur «&#xa0;ALINK&#xa0;» ou «&#xa0;A:ACTIVE&#xa0;»</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Lien survolé</translation>
    </message>
    <message>
        <source>Changes &quot;A:HOVER&quot; color property</source>
        <translation>Modifie la propriété de couleur «&#xa0;A:HOVER&#xa0;»</translation>
    </message>
</context>
<context>
    <name>velumo::SampleToolTips</name>
    <message>
        <source>AA fail, AAA fail</source>
        <translation>AA échoué, AAA échoué</translation>
    </message>
    <message>
        <source>AA fail, AAA pass</source>
        <translation>AA échoué, AAA réussi</translation>
    </message>
    <message>
        <source>AA pass, AAA fail</source>
        <translation>AA réussi, AAA échoué</translation>
    </message>
    <message>
        <source>AA pass, AAA pass</source>
        <translation>AA réussi, AAA réussi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an element and its color</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Arrière-plan de la page</translation>
    </message>
    <message>
        <source>Contrast on %1: %2</source>
        <translation>Contraste sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Normal text: %1</source>
        <translation>Texte normal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Large text: %1</source>
        <translation>Grand texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 for every color vision</source>
        <comment>a contrast level</comment>
        <translation>%1 pour toute vision des couleurs</translation>
    </message>
    <message>
        <source>No color passes %1</source>
        <translation>Aucune couleur ne réussit %1</translation>
    </message>
    <message>
        <source>Nearest passing %1: %2, %3</source>
        <translation>Couleur la plus proche réussissant %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>As seen with %1: %2</source>
        <translation>Vu avec une %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>As seen with %1: %2, contrast %3</source>
        <translation>Vu avec une %1&#xa0;: %2, contraste %3</translation>
    </message>
    <message>
        <source>Looks like the plain text but for its underline</source>
        <translation>Ressemble au texte simple, hormis le soulignement</translation>
    </message>
    <message>
        <source>Looks like the plain text</source>
        <translation>Ressemble au texte simple</translation>
    </message>
    <message>
        <source>Differs from the plain text by color and underline</source>
        <translation>Se distingue du texte simple par la couleur et le soulignement</translation>
    </message>
    <message>
        <source>Differs from the plain text by color alone</source>
        <translation>Se distingue du texte simple par la couleur seule</translation>
    </message>
</context>
<context>
    <name>velumo::ScreenColorPicker</name>
    <message>
        <source>no color came within %1 seconds</source>
        <translation>aucune couleur en %1&#xa0;secondes</translation>
    </message>
    <message>
        <source>the %1 platform offers no way to pick from the screen</source>
        <translation>la plateforme %1 ne permet pas de prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>A pick is already open: take a color, or press Esc to cancel it</source>
        <translation>Déjà en cours&#xa0;: prenez une couleur, ou Échap pour annuler</translation>
    </message>
    <message>
        <source>cancelled; the desktop&apos;s picker was asked to close</source>
        <translation>annulé&#xa0;; le sélecteur du bureau a été invité à se fermer</translation>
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
        <translation>protanopie</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation>protanomalie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deutéranomalie</translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation>deutéranomalie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation>tritanomalie</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>vision normale</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <comment>an anomaly and its severity in percent</comment>
        <translation>%1 %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>velumo::TakenColor</name>
    <message>
        <source>Dropped %1: %2</source>
        <translation>%1 déposée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing dropped: %1</source>
        <translation>Rien n&apos;a été déposé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the drop holds no color</source>
        <translation>le dépôt ne contient aucune couleur</translation>
    </message>
    <message>
        <source>the drop holds a text far too long for a color</source>
        <translation>le dépôt contient un texte bien trop long pour une couleur</translation>
    </message>
    <message>
        <source>Entered %1: %2</source>
        <translation>%1 saisie&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing entered: %1</source>
        <translation>Rien n&apos;a été saisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>the line holds no color</source>
        <translation>la ligne ne contient aucune couleur</translation>
    </message>
    <message>
        <source>the line holds a text far too long for a color</source>
        <translation>la ligne contient un texte bien trop long pour une couleur</translation>
    </message>
    <message>
        <source>Pasted %1: %2</source>
        <translation>%1 collée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>Rien n&apos;a été collé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the clipboard holds no color</source>
        <translation>le presse-papiers ne contient aucune couleur</translation>
    </message>
    <message>
        <source>the clipboard holds a text far too long for a color</source>
        <translation>le presse-papiers contient un texte bien trop long pour une couleur</translation>
    </message>
    <message>
        <source>%1 needs currentcolor: the color of the text around it</source>
        <translation>%1 a besoin de currentcolor&#xa0;: la couleur du texte qui l&apos;entoure</translation>
    </message>
    <message>
        <source>%1 needs a system color: the colors of the browser showing the page</source>
        <translation>%1 a besoin d&apos;une couleur système&#xa0;: les couleurs du navigateur qui affiche la page</translation>
    </message>
    <message>
        <source>%1 needs the page&apos;s other rules: a CSS-wide keyword takes its color from them</source>
        <translation>%1 a besoin des autres règles de la page&#xa0;: un mot-clé global CSS en tire sa couleur</translation>
    </message>
    <message>
        <source>%1 needs var(): a page&apos;s custom property</source>
        <translation>%1 a besoin de var()&#xa0;: une propriété personnalisée de la page</translation>
    </message>
    <message>
        <source>%1 needs env(): a value of the browser showing the page</source>
        <translation>%1 a besoin de env()&#xa0;: une valeur du navigateur qui affiche la page</translation>
    </message>
    <message>
        <source>%1 needs attr(): an attribute of the element it colors</source>
        <translation>%1 a besoin de attr()&#xa0;: un attribut de l&apos;élément qu&apos;il colore</translation>
    </message>
    <message>
        <source>%1 needs light-dark(): the page&apos;s color scheme</source>
        <translation>%1 a besoin de light-dark()&#xa0;: le jeu de couleurs de la page</translation>
    </message>
    <message>
        <source>%1 needs the element&apos;s place among its siblings in the page</source>
        <translation>%1 a besoin de la place de l&apos;élément parmi ses frères dans la page</translation>
    </message>
    <message>
        <source>%1 has no one sRGB color without a printer&apos;s profile</source>
        <translation>%1 n&apos;a pas de couleur sRGB unique sans le profil d&apos;une imprimante</translation>
    </message>
    <message>
        <source>%1 needs a page&apos;s font or window size for its relative length</source>
        <translation>%1 a besoin de la taille de police ou de fenêtre d&apos;une page pour sa longueur relative</translation>
    </message>
    <message>
        <source>%1 has no color without a page around it</source>
        <translation>%1 n&apos;a pas de couleur hors d&apos;une page</translation>
    </message>
    <message>
        <source>%1 holds several colors</source>
        <translation>%1 contient plusieurs couleurs</translation>
    </message>
    <message>
        <source>%1 is not a CSS color</source>
        <translation>%1 n&apos;est pas une couleur CSS</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>%1 prélevée</translation>
    </message>
    <message>
        <source>Dropped %1 without its transparency: %2</source>
        <translation>%1 déposée sans sa transparence&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dropped %1, mapped into sRGB: %2</source>
        <translation>%1 déposée et ramenée dans sRGB&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dropped %1 without its transparency, mapped into sRGB: %2</source>
        <translation>%1 déposée sans sa transparence, ramenée dans sRGB&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dropped a color without its transparency: %1</source>
        <translation>Une couleur déposée sans sa transparence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entered %1 without its transparency: %2</source>
        <translation>%1 saisie sans sa transparence&#xa0;: %2</translation>
    </message>
    <message>
        <source>Entered %1, mapped into sRGB: %2</source>
        <translation>%1 saisie et ramenée dans sRGB&#xa0;: %2</translation>
    </message>
    <message>
        <source>Entered %1 without its transparency, mapped into sRGB: %2</source>
        <translation>%1 saisie sans sa transparence, ramenée dans sRGB&#xa0;: %2</translation>
    </message>
    <message>
        <source>Entered a color without its transparency: %1</source>
        <translation>Une couleur saisie sans sa transparence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pasted %1 without its transparency: %2</source>
        <translation>%1 collée sans sa transparence&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pasted %1, mapped into sRGB: %2</source>
        <translation>%1 collée et ramenée dans sRGB&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pasted %1 without its transparency, mapped into sRGB: %2</source>
        <translation>%1 collée sans sa transparence, ramenée dans sRGB&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pasted a color without its transparency: %1</source>
        <translation>Une couleur collée sans sa transparence&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 without its transparency</source>
        <translation>%1 sans sa transparence</translation>
    </message>
    <message>
        <source>%1, mapped into sRGB</source>
        <translation>%1, ramenée dans sRGB</translation>
    </message>
    <message>
        <source>%1 without its transparency, mapped into sRGB</source>
        <translation>%1 sans sa transparence, ramenée dans sRGB</translation>
    </message>
</context>
</TS>
