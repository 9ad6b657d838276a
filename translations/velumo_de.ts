<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>velumo::AboutBox</name>
    <message>
        <source>About Velumo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information visit the Velumo web site: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information see Velumo&apos;s help: Help, Contents or F1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velumo is a little program which helps you to write HTML code concerning color. Use it to get simple hexadecimal or named color value or to generate &lt;BODY&gt; tag color settings or various CSS color strings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Velumo developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::CodeArea</name>
    <message>
        <source>Nothing dropped: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: the output area holds at most %1 characters, and with this text it would hold %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::ColorEntryDialog</name>
    <message>
        <source>Enter Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::CommandLine</name>
    <message>
        <source>Mixes a color and writes its HTML and CSS code for web pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::ErrorBoundary</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::GrabColorPicker</name>
    <message>
        <source>the window is closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mouse pointer could not be taken for picking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::GuardedApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::HelpViewer</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velumo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help file is not part of Velumo&apos;s help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only pages of this help are opened here; this link was not followed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help page is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velumo works as usual without its help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::MainWindow</name>
    <message>
        <source>Took %1 again: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing picked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picking: click or press Enter to take a color, Esc cancels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing copied: the color has no CSS name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample page and the swatch show their colors as seen with %1; the generated code keeps the colors themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete CSS set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color mixed from the red, green and blue components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code Generate Code writes, to edit by hand or copy to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the code of the chosen option into the generated code area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background of the sample page. A double-click gives it the swatch color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Link sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of a link not yet visited. A double-click gives it the swatch color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of a visited link. A double-click gives it the swatch color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of a link while it is clicked. A double-click gives it the swatch color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover Link sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of a link under the mouse pointer. A double-click gives it the swatch color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of the text of the sample page. A double-click gives it the swatch color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simply generare color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate the mixed color as a hexadecimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code for &lt;&amp;BODY&gt; tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate an HTML BODY tag with the colors of the sample page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code for &amp;CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate CSS: the rule set of the sample page, or one property with the mixed color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The complete rule set of the sample page, or the property to write with the mixed color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the red component, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The red component of the mixed color, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the green component, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the blue component, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The green component of the mixed color, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blue component of the mixed color, 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the generated code to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the generated code area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::Menus</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Color…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Color As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Swatch Color To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulate Color Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rotanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;euteranomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tr&amp;itanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Swatch Readable on Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aim for AAA (7:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Every Color Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CSS name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colors yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <comment>a severity, in percent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::PortalColorPicker</name>
    <message>
        <source>no desktop portal is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal cannot pick colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal refused (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no session bus to reach the desktop portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal ended the pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal answered without a color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::ReadableColors</name>
    <message>
        <source>%1: %2 passes %3 for every vision, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no color passes %2 for every vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 for every vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 passes %3, %4 on %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no color passes %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 → %3, %4 on %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 for every vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Texts: no color passes %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 for every vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Texts: %1 changed, %2 passed %3 on %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::SamplePage</name>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes &quot;BGCOLOR&quot; or &quot;background-color&quot; property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes plain text color (&quot;TEXT&quot; or &quot;color&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes &quot;LINK&quot; or &quot;A:LINK&quot; color property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes &quot;VLINK&quot; or &quot;A:VISITED&quot; color property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes &quot;ALINK&quot; or &quot;A:ACTIVE&quot; color property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes &quot;A:HOVER&quot; color property</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::SampleToolTips</name>
    <message>
        <source>AA fail, AAA fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA fail, AAA pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA pass, AAA fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA pass, AAA pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an element and its color</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for every color vision</source>
        <comment>a contrast level</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No color passes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest passing %1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As seen with %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As seen with %1: %2, contrast %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like the plain text but for its underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like the plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from the plain text by color and underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from the plain text by color alone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::ScreenColorPicker</name>
    <message>
        <source>no color came within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 platform offers no way to pick from the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::SimulationNames</name>
    <message>
        <source>Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <comment>an anomaly and its severity in percent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velumo::TakenColor</name>
    <message>
        <source>Dropped %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped a color%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing dropped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drop holds no color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drop holds a text far too long for a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered a color%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing entered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds no color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds a text far too long for a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted a color%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard holds no color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard holds a text far too long for a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> without its transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, mapped into sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no color without a page around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds several colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a CSS color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
