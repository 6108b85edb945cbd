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
        <source>Plochar musí být definován nejméně třemi body !</source>
        <translation>A polygon needs at least three vertices!</translation>
    </message>
    <message>
        <source>Není co zobrazit - nejprve zadejte hodnoty !</source>
        <translation>Nothing to show - enter the values first!</translation>
    </message>
    <message>
        <source>Připravuje se náhled…</source>
        <translation>Preparing the preview…</translation>
    </message>
    <message>
        <source>Počítá se obvod…</source>
        <translation>Computing the perimeter…</translation>
    </message>
    <message>
        <source>Počítá se obsah…</source>
        <translation>Computing the area…</translation>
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
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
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
</TS>
