<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programu plochar</source>
        <translation>About Plochar</translation>
    </message>
    <message>
        <source>Verze 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Vyrobil:  </source>
        <translation>By:  </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ikona programu Plochar</source>
        <translation>Plochar icon</translation>
    </message>
</context>
<context>
    <name>AboutInfo</name>
    <message>
        <source>Tým Plochar</source>
        <translation>The Plochar team</translation>
    </message>
</context>
<context>
    <name>CoordinateEntries</name>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Zadána neplatná X souřadnice !</source>
        <translation>The X coordinate entered is not valid!</translation>
    </message>
    <message>
        <source>Zadána neplatná Y souřadnice !</source>
        <translation>The Y coordinate entered is not valid!</translation>
    </message>
    <message>
        <source>Nebyla zadána X souřadnice !</source>
        <translation>No X coordinate was entered!</translation>
    </message>
    <message>
        <source>Nebyla zadána Y souřadnice !</source>
        <translation>No Y coordinate was entered!</translation>
    </message>
    <message>
        <source>Ve schránce není vrchol na %1. řádku !</source>
        <translation>Line %1 on the clipboard is not a vertex!</translation>
    </message>
    <message>
        <source>Schránka neobsahuje žádné vrcholy !</source>
        <translation>The clipboard holds no vertices!</translation>
    </message>
    <message>
        <source>Soubor má špatný formát! - chyba na %1. řádku , %2. znak.</source>
        <translation>The file has a wrong format! - error on line %1, character %2.</translation>
    </message>
    <message>
        <source>Soubor obsahuje nadbytečné informace na %1. řádku !</source>
        <translation>The file holds extra information on line %1!</translation>
    </message>
    <message>
        <source>Soubor %1 je příliš velký.</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>Ukládání souboru %1 bylo přerušeno; jeho dřívější obsah zůstal v souboru %2.</source>
        <translation>Saving the file %1 was interrupted; its earlier content was kept in the file %2.</translation>
    </message>
    <message>
        <source>Nedostatek paměti</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Není co počítat - nejprve zadejte hodnoty !</source>
        <translation>Nothing to compute - enter the values first!</translation>
    </message>
    <message>
        <source>Rozpětí souřadnic je příliš velké !</source>
        <translation>The coordinates span too wide a range!</translation>
    </message>
    <message>
        <source>Obvod vámi zadaného plocharu je: %1</source>
        <translation>Perimeter of the polygon you entered: %1</translation>
    </message>
    <message>
        <source>Obsah vámi zadaného plocharu je: %1</source>
        <translation>Area of the polygon you entered: %1</translation>
    </message>
    <message>
        <source>Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů</source>
        <translation>For lack of time, this button works only for convex polygons</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>soubor TxT (*.txt)</source>
        <translation>TXT file (*.txt)</translation>
    </message>
    <message>
        <source>soubor TXT (*.txt)</source>
        <translation>TXT file (*.txt)</translation>
    </message>
    <message>
        <source>Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !</source>
        <translation>Cannot save an empty list !!! - enter the values first!</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Podle systému</source>
        <translation>System language</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Seznam vrcholů obsahuje neuložené změny. Chcete je uložit?</source>
        <translation>The vertex list has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Souřadnice vrcholů:</source>
        <translation>Vertex coordinates:</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Obvod</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Aplikace</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Klávesové zkratky</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Načíst hodnoty ze souboru</source>
        <translation>Load values from a file</translation>
    </message>
    <message>
        <source>Uložit jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Naposledy otevřené</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>Zachovat pořadí zadání</source>
        <translation>Keep the order entered</translation>
    </message>
    <message>
        <source>Obvod, obsah a náhled berou vrcholy v pořadí seznamu, ne seřazené kolem středu.</source>
        <translation>Perimeter, area and preview take the vertices in the order of the list, not sorted around the centre.</translation>
    </message>
    <message>
        <source>Vložit vrcholy ze schránky</source>
        <translation>Paste vertices from the clipboard</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Editovat</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nelze smazat - neoznačen cíl !</source>
        <translation>Cannot delete - nothing is selected!</translation>
    </message>
    <message>
        <source>Nelze editovat - neoznačen cíl !</source>
        <translation>Cannot edit - nothing is selected!</translation>
    </message>
    <message>
        <source>Vrchol je příliš dlouhý na úpravu - smažte jej a zadejte znovu !</source>
        <translation>The vertex is too long to edit - delete it and enter it again!</translation>
    </message>
    <message>
        <source>Upozorňovat na změnu pořadí</source>
        <translation>Warn when the order changes</translation>
    </message>
    <message>
        <source>Po obvodu a obsahu upozorní, když seřazení kolem středu změní zadaný mnohoúhelník.</source>
        <translation>After the perimeter and the area, says so when ordering around the centre changes the polygon entered.</translation>
    </message>
    <message>
        <source>Hlavní nabídka</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Vrchol</source>
        <translation>Vertex</translation>
    </message>
</context>
<context>
    <name>PolygonCommands</name>
    <message>
        <source>Změřený obrys sám sebe neprotíná, ale je to jiný mnohoúhelník.</source>
        <translation>The outline measured does not cross itself, but it is another polygon.</translation>
    </message>
    <message>
        <source>Změřený obrys protíná nebo se dotýká sám sebe.</source>
        <translation>The outline measured crosses or touches itself.</translation>
    </message>
    <message>
        <source>Vrcholy byly seřazeny kolem středu, proto se změřil jiný obrys, než jste zadali. %1

%2

„Použít pořadí zadání“ zapne volbu Možnosti → Zachovat pořadí zadání.</source>
        <translation>The vertices were ordered around the centre, so another outline was measured than the one you entered. %1

%2

“Use the order entered” turns on Options → Keep the order entered.</translation>
    </message>
    <message>
        <source>Vrcholy jsou seřazeny kolem středu: obrázek ukazuje jiný mnohoúhelník, než jste zadali.</source>
        <translation>The vertices are ordered around the centre: the picture shows another polygon than the one you entered.</translation>
    </message>
    <message>
        <source>Vrcholy jsou seřazeny kolem středu: obrázek ukazuje jiný obrys, než jste zadali, a ten protíná sám sebe.</source>
        <translation>The vertices are ordered around the centre: the picture shows another outline than the one you entered, and it crosses itself.</translation>
    </message>
    <message>
        <source>Připravuje se náhled…</source>
        <translation>Preparing the preview…</translation>
    </message>
    <message>
        <source>Plochar musí být definován nejméně třemi body !</source>
        <translation>A polygon needs at least three vertices!</translation>
    </message>
    <message>
        <source>Není co zobrazit - nejprve zadejte hodnoty !</source>
        <translation>Nothing to show - enter the values first!</translation>
    </message>
    <message>
        <source>Počítá se obvod…</source>
        <translation>Computing the perimeter…</translation>
    </message>
    <message>
        <source>Obvod plocharu v pořadí zadání je: %1</source>
        <translation>Perimeter of the polygon in the order entered: %1</translation>
    </message>
    <message>
        <source>Počítá se obsah…</source>
        <translation>Computing the area…</translation>
    </message>
    <message>
        <source>Obsah plocharu v pořadí zadání je: %1</source>
        <translation>Area of the polygon in the order entered: %1</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zahodit</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložit bez zálohy</source>
        <translation>Save without a backup</translation>
    </message>
    <message>
        <source>Použít pořadí zadání</source>
        <translation>Use the order entered</translation>
    </message>
    <message>
        <source>Ponechat</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Příště neupozorňovat</source>
        <translation>Do not warn me again</translation>
    </message>
</context>
<context>
    <name>PreviewDescription</name>
    <message>
        <source>Počet vrcholů: %1. Šířka: %2, výška: %3 (v jednotkách souřadnic). Měřítko: %4.</source>
        <translation>Vertices: %1. Width: %2, height: %3 (in coordinate units). Scale: %4.</translation>
    </message>
    <message>
        <source>Obrys sám sebe neprotíná.</source>
        <translation>The outline does not cross itself.</translation>
    </message>
    <message>
        <source>Obrys sám sebe protíná.</source>
        <translation>The outline crosses itself.</translation>
    </message>
    <message>
        <source>Osy a rozdělení na trojúhelníky nejsou zobrazeny.</source>
        <translation>Axes and the split into triangles are not shown.</translation>
    </message>
    <message>
        <source>Plochar neprošel testem konvexnosti: osy a rozdělení na trojúhelníky nelze zobrazit.</source>
        <translation>The polygon failed the convexity test: axes and the split into triangles cannot be shown.</translation>
    </message>
    <message>
        <source>Plochar prošel testem konvexnosti.</source>
        <translation>The polygon passed the convexity test.</translation>
    </message>
    <message>
        <source>Osy jsou zobrazeny.</source>
        <translation>Axes are shown.</translation>
    </message>
    <message>
        <source>Osy nejsou zobrazeny.</source>
        <translation>Axes are not shown.</translation>
    </message>
    <message>
        <source>Rozdělení na trojúhelníky je zobrazeno.</source>
        <translation>The split into triangles is shown.</translation>
    </message>
    <message>
        <source>Rozdělení na trojúhelníky není zobrazeno.</source>
        <translation>The split into triangles is not shown.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Náhled – %1</source>
        <translation>Preview – %1</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rozdělit na trojúhelníky</source>
        <translation>Split into triangles</translation>
    </message>
    <message>
        <source>Zobrazit osy</source>
        <translation>Show axes</translation>
    </message>
    <message>
        <source>Uložit obrázek...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Tisk...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Přizpůsobit oknu</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zjišťuje se, zda je plochar konvexní…</source>
        <translation>Checking whether the polygon is convex…</translation>
    </message>
    <message>
        <source>Měřítko %1</source>
        <translation>Scale %1</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Obrázek SVG (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek plocharu</source>
        <translation>Picture of the polygon</translation>
    </message>
    <message>
        <source>Náhled – větší než okno, celý ukáže Ctrl+9 (Přizpůsobit oknu)</source>
        <translation>Preview – larger than the window, Ctrl+9 (Fit to window) shows it whole</translation>
    </message>
    <message>
        <source>Použít pořadí zadání</source>
        <translation>Use the order entered</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SaveWithoutCopy</name>
    <message>
        <source>Soubor %1 se ukládá na místě a kopii jeho dosavadního obsahu nelze uložit vedle něj ani ve složce stavu. Kdyby ukládání přerušil pád programu nebo výpadek proudu, soubor by zůstal poškozený a jeho dřívější obsah by se ztratil.

Uložit jej přesto bez zálohy?</source>
        <translation>The file %1 is saved in place, and a copy of its present content can be kept neither beside it nor in the state folder. If a crash or a power cut interrupted the save, the file would be left damaged and its earlier content lost.

Save it without a backup anyway?</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Funkce</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Klavesa</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Editovat:</source>
        <translation>Edit:</translation>
    </message>
    <message>
        <source>Enter / Dvojté kliknutí myši</source>
        <translation>Enter / Mouse double-click</translation>
    </message>
    <message>
        <source>Smazat:</source>
        <translation>Delete:</translation>
    </message>
    <message>
        <source>Mezerník</source>
        <translation>Space bar</translation>
    </message>
    <message>
        <source>Vložit:</source>
        <translation>Paste:</translation>
    </message>
    <message>
        <source>Ctrl+V (vrcholy ze schránky)</source>
        <translation>Ctrl+V (vertices from the clipboard)</translation>
    </message>
    <message>
        <source>Kopírovat:</source>
        <translation>Copy:</translation>
    </message>
    <message>
        <source>Ctrl+C v seznamu</source>
        <translation>Ctrl+C in the list</translation>
    </message>
    <message>
        <source>Zpět:</source>
        <translation>Undo:</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Znovu:</source>
        <translation>Redo:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z / Ctrl+Y</source>
        <translation>Ctrl+Shift+Z / Ctrl+Y</translation>
    </message>
    <message>
        <source>Načíst:</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>Přetažení souboru do okna</source>
        <translation>Dragging a file into the window</translation>
    </message>
    <message>
        <source>Uložit:</source>
        <translation>Save:</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Klávesové zkratky</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Nabídka:</source>
        <translation>Menu:</translation>
    </message>
    <message>
        <source>Shift+F10 / klávesa Menu</source>
        <translation>Shift+F10 / Menu key</translation>
    </message>
</context>
<context>
    <name>VertexEditDialog</name>
    <message>
        <source>Editovat</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VertexListBox</name>
    <message>
        <source>Souřadnice vrcholů</source>
        <translation>Vertex coordinates</translation>
    </message>
    <message>
        <source>Počet vrcholů: %1</source>
        <translation>Vertices: %1</translation>
    </message>
</context>
</TS>
