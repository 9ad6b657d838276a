<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velumo::AboutBox</name>
    <message>
        <source>About Velumo</source>
        <translation>Acerca de Velumo</translation>
    </message>
    <message>
        <source>For more information visit the Velumo web site: %1</source>
        <translation>Para más información, visite el sitio web de Velumo: %1</translation>
    </message>
    <message>
        <source>For more information see Velumo&apos;s help: Help, Contents or F1.</source>
        <translation>Para más información, consulte la ayuda de Velumo: Ayuda, Contenido o F1.</translation>
    </message>
    <message>
        <source>Velumo is a little program which helps you to write HTML code concerning color. Use it to get simple hexadecimal or named color value or to generate &lt;BODY&gt; tag color settings or various CSS color strings.</source>
        <translation>Velumo es un pequeño programa que ayuda a escribir el código HTML de los colores: un valor hexadecimal o con nombre, los colores de una etiqueta &lt;BODY&gt; o diversas cadenas de color CSS.</translation>
    </message>
    <message>
        <source>© 2026 Velumo developers</source>
        <translation>© 2026 el equipo de Velumo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velumo::CodeArea</name>
    <message>
        <source>Nothing dropped: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation>No se ha soltado nada: el área de salida admite como máximo %1 caracteres y con este texto tendría %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation>No se ha pegado nada: el área de salida admite como máximo %1 caracteres y con este texto tendría %2.</translation>
    </message>
</context>
<context>
    <name>velumo::ColorEntryDialog</name>
    <message>
        <source>Enter Color</source>
        <translation>Introducir color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color read</source>
        <translation>Color leído</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
</context>
<context>
    <name>velumo::CommandLine</name>
    <message>
        <source>Mixes a color and writes its HTML and CSS code for web pages.</source>
        <translation>Mezcla un color y escribe su código HTML y CSS para páginas web.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>velumo::ErrorBoundary</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>velumo::GrabColorPicker</name>
    <message>
        <source>the window is closing</source>
        <translation>la ventana se está cerrando</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>no se ha podido leer la pantalla</translation>
    </message>
    <message>
        <source>the mouse pointer could not be taken for picking</source>
        <translation>no se ha podido tomar el puntero del ratón para la captura</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>velumo::GuardedApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>velumo::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Adelante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Velumo Help</source>
        <translation>Ayuda de Velumo</translation>
    </message>
    <message>
        <source>This help file is not part of Velumo&apos;s help.</source>
        <translation>Este archivo de ayuda no forma parte de la ayuda de Velumo.</translation>
    </message>
    <message>
        <source>The help file was not found.</source>
        <translation>No se ha encontrado el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Only pages of this help are opened here; this link was not followed: %1</source>
        <translation>Aquí solo se abren páginas de esta ayuda; no se ha seguido este enlace: %1</translation>
    </message>
    <message>
        <source>This help page is missing: %1</source>
        <translation>Falta esta página de ayuda: %1</translation>
    </message>
    <message>
        <source>Velumo works as usual without its help.</source>
        <translation>Velumo funciona con normalidad sin su ayuda.</translation>
    </message>
</context>
<context>
    <name>velumo::MainWindow</name>
    <message>
        <source>Took %1 again: %2</source>
        <translation>Tomado de nuevo %1: %2</translation>
    </message>
    <message>
        <source>Nothing picked: %1</source>
        <translation>No se ha tomado nada: %1</translation>
    </message>
    <message>
        <source>Picking: click or press Enter to take a color, Esc cancels</source>
        <translation>Captura: clic o Intro toma el color; Esc cancela</translation>
    </message>
    <message>
        <source>Nothing copied: the color has no CSS name</source>
        <translation>No se ha copiado nada: el color no tiene nombre CSS</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Copiado %1</translation>
    </message>
    <message>
        <source>The sample page and the swatch show their colors as seen with %1; the generated code keeps the colors themselves.</source>
        <translation>La página de ejemplo y la muestra presentan sus colores tal como se ven con %1; el código generado conserva los colores originales.</translation>
    </message>
    <message>
        <source>complete CSS set</source>
        <translation>conjunto CSS completo</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Muestra de color</translation>
    </message>
    <message>
        <source>The color mixed from the red, green and blue components.</source>
        <translation>El color mezclado a partir de los componentes rojo, verde y azul.</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Código generado</translation>
    </message>
    <message>
        <source>The code Generate Code writes, to edit by hand or copy to the clipboard.</source>
        <translation>El código que escribe «Generar código», para editarlo a mano o copiarlo al portapapeles.</translation>
    </message>
    <message>
        <source>&amp;Generate Code</source>
        <translation>&amp;Generar código</translation>
    </message>
    <message>
        <source>Writes the code of the chosen option into the generated code area.</source>
        <translation>Escribe el código de la opción elegida en el área de código generado.</translation>
    </message>
    <message>
        <source>Page background sample</source>
        <translation>Ejemplo del fondo de la página</translation>
    </message>
    <message>
        <source>The background of the sample page. A double-click gives it the swatch color.</source>
        <translation>El fondo de la página de ejemplo. Un doble clic le da el color de la muestra.</translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal Link sample</source>
        <translation>Ejemplo de enlace normal</translation>
    </message>
    <message>
        <source>The color of a link not yet visited. A double-click gives it the swatch color.</source>
        <translation>El color de un enlace aún no visitado. Un doble clic le da el color de la muestra.</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Visitado</translation>
    </message>
    <message>
        <source>Visited Link sample</source>
        <translation>Ejemplo de enlace visitado</translation>
    </message>
    <message>
        <source>The color of a visited link. A double-click gives it the swatch color.</source>
        <translation>El color de un enlace visitado. Un doble clic le da el color de la muestra.</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Active Link sample</source>
        <translation>Ejemplo de enlace activo</translation>
    </message>
    <message>
        <source>The color of a link while it is clicked. A double-click gives it the swatch color.</source>
        <translation>El color de un enlace mientras se hace clic en él. Un doble clic le da el color de la muestra.</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Señalado</translation>
    </message>
    <message>
        <source>Hover Link sample</source>
        <translation>Ejemplo de enlace señalado</translation>
    </message>
    <message>
        <source>The color of a link under the mouse pointer. A double-click gives it the swatch color.</source>
        <translation>El color de un enlace bajo el puntero del ratón. Un doble clic le da el color de la muestra.</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Plain Text sample</source>
        <translation>Ejemplo de texto normal</translation>
    </message>
    <message>
        <source>The color of the text of the sample page. A double-click gives it the swatch color.</source>
        <translation>El color del texto de la página de ejemplo. Un doble clic le da el color de la muestra.</translation>
    </message>
    <message>
        <source>&amp;Simply generare color</source>
        <translation>&amp;Solo generar el color</translation>
    </message>
    <message>
        <source>Generate the mixed color as a hexadecimal value.</source>
        <translation>Generar el color mezclado como valor hexadecimal.</translation>
    </message>
    <message>
        <source>Code for &lt;&amp;BODY&gt; tag</source>
        <translation>Código para &lt;&amp;BODY&gt;</translation>
    </message>
    <message>
        <source>Generate an HTML BODY tag with the colors of the sample page.</source>
        <translation>Generar una etiqueta HTML BODY con los colores de la página de ejemplo.</translation>
    </message>
    <message>
        <source>Code for &amp;CSS</source>
        <translation>Código para &amp;CSS</translation>
    </message>
    <message>
        <source>Generate CSS: the rule set of the sample page, or one property with the mixed color.</source>
        <translation>Generar CSS: el conjunto de reglas de la página de ejemplo o una propiedad con el color mezclado.</translation>
    </message>
    <message>
        <source>CSS code</source>
        <translation>Código CSS</translation>
    </message>
    <message>
        <source>The complete rule set of the sample page, or the property to write with the mixed color.</source>
        <translation>El conjunto de reglas completo de la página de ejemplo o la propiedad que se escribe con el color mezclado.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Deslizador del rojo</translation>
    </message>
    <message>
        <source>Sets the red component, 0 to 255.</source>
        <translation>Ajusta el componente rojo, de 0 a 255.</translation>
    </message>
    <message>
        <source>Red component</source>
        <translation>Componente rojo</translation>
    </message>
    <message>
        <source>The red component of the mixed color, 0 to 255.</source>
        <translation>El componente rojo del color mezclado, de 0 a 255.</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Deslizador del verde</translation>
    </message>
    <message>
        <source>Sets the green component, 0 to 255.</source>
        <translation>Ajusta el componente verde, de 0 a 255.</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Deslizador del azul</translation>
    </message>
    <message>
        <source>Sets the blue component, 0 to 255.</source>
        <translation>Ajusta el componente azul, de 0 a 255.</translation>
    </message>
    <message>
        <source>Green component</source>
        <translation>Componente verde</translation>
    </message>
    <message>
        <source>The green component of the mixed color, 0 to 255.</source>
        <translation>El componente verde del color mezclado, de 0 a 255.</translation>
    </message>
    <message>
        <source>Blue component</source>
        <translation>Componente azul</translation>
    </message>
    <message>
        <source>The blue component of the mixed color, 0 to 255.</source>
        <translation>El componente azul del color mezclado, de 0 a 255.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the generated code to the clipboard.</source>
        <translation>Copia el código generado al portapapeles.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Empties the generated code area.</source>
        <translation>Vacía el área de código generado.</translation>
    </message>
</context>
<context>
    <name>velumo::Menus</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Pegar color</translation>
    </message>
    <message>
        <source>Enter Color…</source>
        <translation>Introducir color…</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Copy Color As</source>
        <translation>Copiar color como</translation>
    </message>
    <message>
        <source>Give Swatch Color To</source>
        <translation>Aplicar el color de la muestra a</translation>
    </message>
    <message>
        <source>Make Readable</source>
        <translation>Hacer legible</translation>
    </message>
    <message>
        <source>&amp;Simulate Color Vision</source>
        <translation>&amp;Simular visión del color</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>CSS name</source>
        <translation>Nombre CSS</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopía</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopía</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation>&amp;Tritanopía</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Acromatopsia</translation>
    </message>
    <message>
        <source>P&amp;rotanomaly</source>
        <translation>P&amp;rotanomalía</translation>
    </message>
    <message>
        <source>D&amp;euteranomaly</source>
        <translation>D&amp;euteranomalía</translation>
    </message>
    <message>
        <source>Tr&amp;itanomaly</source>
        <translation>Tr&amp;itanomalía</translation>
    </message>
    <message>
        <source>Make Swatch Readable on Background</source>
        <translation>Hacer la muestra legible sobre el fondo</translation>
    </message>
    <message>
        <source>All Texts</source>
        <translation>Todos los textos</translation>
    </message>
    <message>
        <source>Aim for AAA (7:1)</source>
        <translation>Objetivo AAA (7:1)</translation>
    </message>
    <message>
        <source>For Every Color Vision</source>
        <translation>Para toda visión del color</translation>
    </message>
    <message>
        <source>No CSS name</source>
        <translation>Sin nombre CSS</translation>
    </message>
    <message>
        <source>No colors yet</source>
        <translation>Aún no hay colores</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>Visión &amp;normal</translation>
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
        <translation>no hay ningún portal de escritorio en ejecución</translation>
    </message>
    <message>
        <source>the desktop portal cannot pick colors</source>
        <translation>el portal de escritorio no puede tomar colores</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>el portal de escritorio no ha respondido</translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation>el portal de escritorio lo ha rechazado (%1)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the desktop portal</source>
        <translation>no hay ningún bus de sesión para llegar al portal de escritorio</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the desktop portal answered without a color</source>
        <translation>el portal de escritorio ha respondido sin color</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker closed without a color</source>
        <translation>el selector del escritorio se ha cerrado sin color</translation>
    </message>
</context>
<context>
    <name>velumo::ReadableColors</name>
    <message>
        <source>%1: %2 passes %3 for every vision, %4</source>
        <translation>%1: %2 supera %3 para toda visión, %4</translation>
    </message>
    <message>
        <source>%1: no color passes %2 for every vision</source>
        <translation>%1: ningún color supera %2 para toda visión</translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 for every vision</source>
        <translation>%1: %2 → %3, %4 para toda visión</translation>
    </message>
    <message>
        <source>%1: %2 passes %3, %4 on %5</source>
        <translation>%1: %2 supera %3, %4 sobre %5</translation>
    </message>
    <message>
        <source>%1: no color passes %2 on %3</source>
        <translation>%1: ningún color supera %2 sobre %3</translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 on %5</source>
        <translation>%1: %2 → %3, %4 sobre %5</translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 for every vision</source>
        <translation>Todos los textos: ningún color supera %1 para toda visión</translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 on %2</source>
        <translation>Todos los textos: ningún color supera %1 en %2</translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 for every vision</source>
        <translation>Todos los textos: %1 cambiados, %2 pasaban %3 para toda visión</translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 on %4</source>
        <translation>Todos los textos: %1 cambiados, %2 pasaban %3 en %4</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Muestra</translation>
    </message>
</context>
<context>
    <name>velumo::SamplePage</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Changes &quot;BGCOLOR&quot; or &quot;background-color&quot; property</source>
        <translation>Cambia la propiedad «BGCOLOR» o «background-color»</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>Changes plain text color (&quot;TEXT&quot; or &quot;color&quot;)</source>
        <translation>Cambia el color del texto normal («TEXT» o «color»)</translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation>Enlace normal</translation>
    </message>
    <message>
        <source>Changes &quot;LINK&quot; or &quot;A:LINK&quot; color property</source>
        <translation>Cambia la propiedad de color «LINK» o «A:LINK»</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <source>Changes &quot;VLINK&quot; or &quot;A:VISITED&quot; color property</source>
        <translation>Cambia la propiedad de color «VLINK» o «A:VISITED»</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <source>Changes &quot;ALINK&quot; or &quot;A:ACTIVE&quot; color property</source>
        <translation>Cambia la propiedad de color «ALINK» o «A:ACTIVE»</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Enlace señalado</translation>
    </message>
    <message>
        <source>Changes &quot;A:HOVER&quot; color property</source>
        <translation>Cambia la propiedad de color «A:HOVER»</translation>
    </message>
</context>
<context>
    <name>velumo::SampleToolTips</name>
    <message>
        <source>AA fail, AAA fail</source>
        <translation>AA no superado, AAA no superado</translation>
    </message>
    <message>
        <source>AA fail, AAA pass</source>
        <translation>AA no superado, AAA superado</translation>
    </message>
    <message>
        <source>AA pass, AAA fail</source>
        <translation>AA superado, AAA no superado</translation>
    </message>
    <message>
        <source>AA pass, AAA pass</source>
        <translation>AA superado, AAA superado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an element and its color</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Page background</source>
        <translation>Fondo de la página</translation>
    </message>
    <message>
        <source>Contrast on %1: %2</source>
        <translation>Contraste sobre %1: %2</translation>
    </message>
    <message>
        <source>Normal text: %1</source>
        <translation>Texto normal: %1</translation>
    </message>
    <message>
        <source>Large text: %1</source>
        <translation>Texto grande: %1</translation>
    </message>
    <message>
        <source>%1 for every color vision</source>
        <comment>a contrast level</comment>
        <translation>%1 para toda visión del color</translation>
    </message>
    <message>
        <source>No color passes %1</source>
        <translation>Ningún color supera %1</translation>
    </message>
    <message>
        <source>Nearest passing %1: %2, %3</source>
        <translation>Color más cercano que supera %1: %2, %3</translation>
    </message>
    <message>
        <source>As seen with %1: %2</source>
        <translation>Visto con %1: %2</translation>
    </message>
    <message>
        <source>As seen with %1: %2, contrast %3</source>
        <translation>Visto con %1: %2, contraste %3</translation>
    </message>
    <message>
        <source>Looks like the plain text but for its underline</source>
        <translation>Se ve como el texto normal salvo por el subrayado</translation>
    </message>
    <message>
        <source>Looks like the plain text</source>
        <translation>Se ve como el texto normal</translation>
    </message>
    <message>
        <source>Differs from the plain text by color and underline</source>
        <translation>Se distingue del texto normal por el color y el subrayado</translation>
    </message>
    <message>
        <source>Differs from the plain text by color alone</source>
        <translation>Se distingue del texto normal solo por el color</translation>
    </message>
</context>
<context>
    <name>velumo::ScreenColorPicker</name>
    <message>
        <source>no color came within %1 seconds</source>
        <translation>no llegó ningún color en %1 segundos</translation>
    </message>
    <message>
        <source>the %1 platform offers no way to pick from the screen</source>
        <translation>la plataforma %1 no permite tomar colores de la pantalla</translation>
    </message>
    <message>
        <source>A pick is already open: take a color, or press Esc to cancel it</source>
        <translation>Captura ya abierta: tome un color o pulse Esc para cancelar</translation>
    </message>
    <message>
        <source>cancelled; the desktop&apos;s picker was asked to close</source>
        <translation>cancelado; se ha pedido al selector del escritorio que se cierre</translation>
    </message>
</context>
<context>
    <name>velumo::SimulationNames</name>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopía</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalía</translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation>protanomalía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopía</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalía</translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation>deuteranomalía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopía</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalía</translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation>tritanomalía</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>visión normal</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>acromatopsia</translation>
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
        <translation>Soltado %1: %2</translation>
    </message>
    <message>
        <source>Nothing dropped: %1</source>
        <translation>No se ha soltado nada: %1</translation>
    </message>
    <message>
        <source>the drop holds no color</source>
        <translation>lo soltado no contiene ningún color</translation>
    </message>
    <message>
        <source>the drop holds a text far too long for a color</source>
        <translation>lo soltado contiene un texto demasiado largo para un color</translation>
    </message>
    <message>
        <source>Entered %1: %2</source>
        <translation>Introducido %1: %2</translation>
    </message>
    <message>
        <source>Nothing entered: %1</source>
        <translation>No se ha introducido nada: %1</translation>
    </message>
    <message>
        <source>the line holds no color</source>
        <translation>la línea no contiene ningún color</translation>
    </message>
    <message>
        <source>the line holds a text far too long for a color</source>
        <translation>la línea contiene un texto demasiado largo para un color</translation>
    </message>
    <message>
        <source>Pasted %1: %2</source>
        <translation>Pegado %1: %2</translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>No se ha pegado nada: %1</translation>
    </message>
    <message>
        <source>the clipboard holds no color</source>
        <translation>el portapapeles no contiene ningún color</translation>
    </message>
    <message>
        <source>the clipboard holds a text far too long for a color</source>
        <translation>el portapapeles contiene un texto demasiado largo para un color</translation>
    </message>
    <message>
        <source>%1 needs currentcolor: the color of the text around it</source>
        <translation>%1 necesita currentcolor: el color del texto que lo rodea</translation>
    </message>
    <message>
        <source>%1 needs a system color: the colors of the browser showing the page</source>
        <translation>%1 necesita un color del sistema: los colores del navegador que muestra la página</translation>
    </message>
    <message>
        <source>%1 needs the page&apos;s other rules: a CSS-wide keyword takes its color from them</source>
        <translation>%1 necesita las demás reglas de la página: una palabra clave global de CSS toma de ellas su color</translation>
    </message>
    <message>
        <source>%1 needs var(): a page&apos;s custom property</source>
        <translation>%1 necesita var(): una propiedad personalizada de la página</translation>
    </message>
    <message>
        <source>%1 needs env(): a value of the browser showing the page</source>
        <translation>%1 necesita env(): un valor del navegador que muestra la página</translation>
    </message>
    <message>
        <source>%1 needs attr(): an attribute of the element it colors</source>
        <translation>%1 necesita attr(): un atributo del elemento que colorea</translation>
    </message>
    <message>
        <source>%1 needs light-dark(): the page&apos;s color scheme</source>
        <translation>%1 necesita light-dark(): el esquema de colores de la página</translation>
    </message>
    <message>
        <source>%1 needs the element&apos;s place among its siblings in the page</source>
        <translation>%1 necesita el lugar del elemento entre sus hermanos en la página</translation>
    </message>
    <message>
        <source>%1 has no one sRGB color without a printer&apos;s profile</source>
        <translation>%1 no tiene un único color sRGB sin el perfil de una impresora</translation>
    </message>
    <message>
        <source>%1 needs a page&apos;s font or window size for its relative length</source>
        <translation>%1 necesita el tamaño de letra o de ventana de una página para su longitud relativa</translation>
    </message>
    <message>
        <source>%1 has no color without a page around it</source>
        <translation>%1 no tiene color sin una página alrededor</translation>
    </message>
    <message>
        <source>%1 holds several colors</source>
        <translation>%1 contiene varios colores</translation>
    </message>
    <message>
        <source>%1 is not a CSS color</source>
        <translation>%1 no es un color CSS</translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation>Tomado %1</translation>
    </message>
    <message>
        <source>Dropped %1 without its transparency: %2</source>
        <translation>Soltado %1 sin su transparencia: %2</translation>
    </message>
    <message>
        <source>Dropped %1, mapped into sRGB: %2</source>
        <translation>Soltado %1 y ajustado a sRGB: %2</translation>
    </message>
    <message>
        <source>Dropped %1 without its transparency, mapped into sRGB: %2</source>
        <translation>Soltado %1 sin su transparencia y ajustado a sRGB: %2</translation>
    </message>
    <message>
        <source>Dropped a color without its transparency: %1</source>
        <translation>Soltado un color sin su transparencia: %1</translation>
    </message>
    <message>
        <source>Entered %1 without its transparency: %2</source>
        <translation>Introducido %1 sin su transparencia: %2</translation>
    </message>
    <message>
        <source>Entered %1, mapped into sRGB: %2</source>
        <translation>Introducido %1 y ajustado a sRGB: %2</translation>
    </message>
    <message>
        <source>Entered %1 without its transparency, mapped into sRGB: %2</source>
        <translation>Introducido %1 sin su transparencia y ajustado a sRGB: %2</translation>
    </message>
    <message>
        <source>Entered a color without its transparency: %1</source>
        <translation>Introducido un color sin su transparencia: %1</translation>
    </message>
    <message>
        <source>Pasted %1 without its transparency: %2</source>
        <translation>Pegado %1 sin su transparencia: %2</translation>
    </message>
    <message>
        <source>Pasted %1, mapped into sRGB: %2</source>
        <translation>Pegado %1 y ajustado a sRGB: %2</translation>
    </message>
    <message>
        <source>Pasted %1 without its transparency, mapped into sRGB: %2</source>
        <translation>Pegado %1 sin su transparencia y ajustado a sRGB: %2</translation>
    </message>
    <message>
        <source>Pasted a color without its transparency: %1</source>
        <translation>Pegado un color sin su transparencia: %1</translation>
    </message>
    <message>
        <source>%1 without its transparency</source>
        <translation>%1 sin su transparencia</translation>
    </message>
    <message>
        <source>%1, mapped into sRGB</source>
        <translation>%1, ajustado a sRGB</translation>
    </message>
    <message>
        <source>%1 without its transparency, mapped into sRGB</source>
        <translation>%1 sin su transparencia, ajustado a sRGB</translation>
    </message>
</context>
</TS>
