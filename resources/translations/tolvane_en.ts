<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tolvane::ui::BlockClassName</name>
    <message>
        <source>Plain text</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>Image caption</source>
        <translation>Image caption</translation>
    </message>
    <message>
        <source>Header information</source>
        <translation>Header information</translation>
    </message>
    <message>
        <source>Value field</source>
        <translation>Value field</translation>
    </message>
    <message>
        <source>Script string</source>
        <translation>Script string</translation>
    </message>
    <message>
        <source>Attribute text</source>
        <translation>Attribute text</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::BlockListModel</name>
    <message>
        <location filename="../../src/editing/ui/block_list_model.cpp" line="29"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::DocumentController</name>
    <message>
        <source>The file %1 looks like %2, not like an HTML page. Open it anyway?</source>
        <translation>The file %1 looks like %2, not like an HTML page. Open it anyway?</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <translation>a PNG image</translation>
    </message>
    <message>
        <source>a JPEG image</source>
        <translation>a JPEG image</translation>
    </message>
    <message>
        <source>a GIF image</source>
        <translation>a GIF image</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>a PDF document</translation>
    </message>
    <message>
        <source>a ZIP archive or an office document</source>
        <translation>a ZIP archive or an office document</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>binary data</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::LanguagePanel</name>
    <message>
        <source>Languages: %1 → %2</source>
        <translation>Languages: %1 → %2</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::LanguagesPage</name>
    <message>
        <source>As the page says</source>
        <translation>As the page says</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Pages saved or imported are marked with the target language (lang, and dir for right-to-left scripts).</source>
        <translation>Pages saved or imported are marked with the target language (lang, and dir for right-to-left scripts).</translation>
    </message>
    <message>
        <source>&amp;Source language:</source>
        <translation>&amp;Source language:</translation>
    </message>
    <message>
        <source>&amp;Target language:</source>
        <translation>&amp;Target language:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag. Choose a language from the list or type a tag such as de, en-GB or pt-BR.</source>
        <translation>&quot;%1&quot; is no language tag. Choose a language from the list or type a tag such as de, en-GB or pt-BR.</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TTagsList</name>
    <message>
        <source>Search text or kind (%1)</source>
        <translation>Search text or kind (%1)</translation>
    </message>
    <message>
        <source>Shows only the rows whose text or kind contains what is typed here; Escape shows all rows again</source>
        <translation>Shows only the rows whose text or kind contains what is typed here; Escape shows all rows again</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search the tags list</source>
        <translation>Search the tags list</translation>
    </message>
    <message>
        <source>Next copy</source>
        <translation>Next copy</translation>
    </message>
    <message>
        <source>Highlight the next copy of this text in the page (%1)</source>
        <translation>Highlight the next copy of this text in the page (%1)</translation>
    </message>
    <message>
        <source>Previous copy</source>
        <translation>Previous copy</translation>
    </message>
    <message>
        <source>Highlight the previous copy of this text in the page (%1)</source>
        <translation>Highlight the previous copy of this text in the page (%1)</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TakeOverQuestion</name>
    <message>
        <source>Take the changed text into row %1, &apos;%2&apos;?</source>
        <translation>Take the changed text into row %1, &apos;%2&apos;?</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TfrmAboutBox</name>
    <message>
        <location filename="../../src/shell/about_box.cpp" line="59"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../src/shell/about_box.cpp" line="60"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../../src/shell/about_box.cpp" line="61"/>
        <source>Settings file:
%1</source>
        <translation>Settings file:
%1</translation>
    </message>
    <message>
        <location filename="../../src/shell/about_box.cpp" line="62"/>
        <source>A tool for translating HTML pages in place.
Free software; no warranty.</source>
        <translation>A tool for translating HTML pages in place.
Free software; no warranty.</translation>
    </message>
    <message>
        <location filename="../../src/shell/about_box.cpp" line="63"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TfrmEditText</name>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="171"/>
        <source>Internal Editor</source>
        <translation>Internal Editor</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="172"/>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="173"/>
        <source>Cut the selection to the clipboard</source>
        <translation>Cut the selection to the clipboard</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="174"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="175"/>
        <source>Copy the selection to the clipboard</source>
        <translation>Copy the selection to the clipboard</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="176"/>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="177"/>
        <source>Paste the clipboard&apos;s content</source>
        <translation>Paste the clipboard&apos;s content</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="178"/>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="179"/>
        <source>Delete the selection</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="180"/>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="181"/>
        <source>Undo the last change</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="182"/>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="183"/>
        <source>Select the whole text</source>
        <translation>Select the whole text</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="184"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <location filename="../../src/editing/ui/edit_text.cpp" line="185"/>
        <source>Write the text into every copy of the block in the page</source>
        <translation>Write the text into every copy of the block in the page</translation>
    </message>
    <message>
        <source>copy %1 of %2</source>
        <translation>copy %1 of %2</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TfrmImportExport</name>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="85"/>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="113"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="115"/>
        <source>&lt; Back</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="153"/>
        <source>Output folder: </source>
        <translation>Output folder: </translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="158"/>
        <source>This wizard separates all text blocks of the HTML document and saves them in a separate text file. It also creates a template for joining the extracted texts into a complete HTML file again later.</source>
        <translation>This wizard separates all text blocks of the HTML document and saves them in a separate text file. It also creates a template for joining the extracted texts into a complete HTML file again later.</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="167"/>
        <source>WARNING:
Do not change the control marks &lt;0..x&gt; inserted into the text file. Otherwise the two files cannot be combined again later!</source>
        <translation>WARNING:
Do not change the control marks &lt;0..x&gt; inserted into the text file. Otherwise the two files cannot be combined again later!</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="178"/>
        <source>Template files (*.vexp *.VEXP)</source>
        <translation>Template files (*.vexp *.VEXP)</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="184"/>
        <source>Text files (*.txt *.TXT)</source>
        <translation>Text files (*.txt *.TXT)</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="193"/>
        <source>&amp;Template:</source>
        <translation>&amp;Template:</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="196"/>
        <source>Te&amp;xt file:</source>
        <translation>Te&amp;xt file:</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="201"/>
        <source>This wizard joins the extracted texts and the template created with them into an HTML document again. Make sure that the template has not been changed and that the control marks inserted into the text file are still there.</source>
        <translation>This wizard joins the extracted texts and the template created with them into an HTML document again. Make sure that the template has not been changed and that the control marks inserted into the text file are still there.</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="214"/>
        <source>&amp;Output file:</source>
        <translation>&amp;Output file:</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="218"/>
        <source>Enter the path and the name of the HTML document to be created.</source>
        <translation>Enter the path and the name of the HTML document to be created.</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="244"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="253"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ui/import_export_wizard.cpp" line="299"/>
        <source>HTML files (*.htm *.html)</source>
        <translation>HTML files (*.htm *.html)</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TfrmOptions</name>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="36"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="40"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="41"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="44"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="50"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="65"/>
        <source>Filter duplicate entries</source>
        <translation>Filter duplicate entries</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="66"/>
        <source>Text blocks may be emptied</source>
        <translation>Text blocks may be emptied</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="67"/>
        <source>Use the word processor as the default editor</source>
        <translation>Use the word processor as the default editor</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="68"/>
        <source>Save automatically on every change</source>
        <translation>Save automatically on every change</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="84"/>
        <source>Plain &amp;text</source>
        <translation>Plain &amp;text</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="85"/>
        <source>&amp;Image captions</source>
        <translation>&amp;Image captions</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="86"/>
        <source>&amp;Header information</source>
        <translation>&amp;Header information</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="87"/>
        <source>Value fields</source>
        <translation>Value fields</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="88"/>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>&amp;Attribute texts</source>
        <translation>&amp;Attribute texts</translation>
    </message>
    <message>
        <source>Tooltips, placeholders and the labels screen readers speak</source>
        <translation>Tooltips, placeholders and the labels screen readers speak</translation>
    </message>
    <message>
        <source>Text in all &amp;elements</source>
        <translation>Text in all &amp;elements</translation>
    </message>
    <message>
        <source>The running text of every element that shows text, not only of the classic ones</source>
        <translation>The running text of every element that shows text, not only of the classic ones</translation>
    </message>
    <message>
        <source>Honour translate=&quot;no&quot;</source>
        <translation>Honour translate=&quot;no&quot;</translation>
    </message>
    <message>
        <source>Leave out what the page marks with translate=&quot;no&quot; or the class notranslate</source>
        <translation>Leave out what the page marks with translate=&quot;no&quot; or the class notranslate</translation>
    </message>
    <message>
        <source>Skip texts without letters or digits</source>
        <translation>Skip texts without letters or digits</translation>
    </message>
    <message>
        <location filename="../../src/settings/ui/options_dialog.cpp" line="90"/>
        <source>HTML commands</source>
        <translation>HTML commands</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::TfrmTranslator</name>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="35"/>
        <source>HTML file (*.html *.htm)</source>
        <translation>HTML file (*.html *.htm)</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="39"/>
        <source>HTML file (*.html *.htm);;All files (*)</source>
        <translation>HTML file (*.html *.htm);;All files (*)</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="277"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="278"/>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="279"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="280"/>
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="281"/>
        <source>&amp;Export...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="282"/>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="283"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="284"/>
        <source>Se&amp;ttings</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="285"/>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="286"/>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="287"/>
        <source>&amp;German</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="288"/>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="289"/>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="290"/>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="291"/>
        <source>Internal &amp;Editor</source>
        <translation>Internal &amp;Editor</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="292"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="293"/>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="294"/>
        <source>Undo the last edit</source>
        <translation>Undo the last edit</translation>
    </message>
    <message>
        <location filename="../../src/shell/main_window.cpp" line="295"/>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Folder: %1
Text file: %2
Template: %3</source>
        <translation>Folder: %1
Text file: %2
Template: %3</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::WordSession</name>
    <message>
        <location filename="../../src/word/ui/word_session.cpp" line="86"/>
        <source>The word processor ended; the text of row %1, &apos;%2&apos; was not taken over. The changes made there could not be recovered; the row keeps its text.</source>
        <translation>The word processor ended; the text of row %1, &apos;%2&apos; was not taken over. The changes made there could not be recovered; the row keeps its text.</translation>
    </message>
    <message>
        <location filename="../../src/word/ui/word_session.cpp" line="92"/>
        <source>The word processor ended; its changed text was not taken over, and no row of the reloaded page holds the text it was sent any more. The changes made there could not be recovered.</source>
        <translation>The word processor ended; its changed text was not taken over, and no row of the reloaded page holds the text it was sent any more. The changes made there could not be recovered.</translation>
    </message>
    <message>
        <location filename="../../src/word/ui/word_session.cpp" line="76"/>
        <source>The page has been reloaded since the text was sent to the word processor, and no row holds it any more. The text that came back was not written:

%1</source>
        <translation>The page has been reloaded since the text was sent to the word processor, and no row holds it any more. The text that came back was not written:

%1</translation>
    </message>
</context>
<context>
    <name>tolvane::ui::ExchangePaths</name>
    <message>
        <source>Give the full path, starting with /</source>
        <translation>Give the full path, starting with /</translation>
    </message>
    <message>
        <source>There is no such file</source>
        <translation>There is no such file</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>This file cannot be read</source>
        <translation>This file cannot be read</translation>
    </message>
    <message>
        <source>This is a folder; add the name of the page</source>
        <translation>This is a folder; add the name of the page</translation>
    </message>
    <message>
        <source>The folder "%1" does not exist</source>
        <translation>The folder "%1" does not exist</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be written to</source>
        <translation>The folder "%1" cannot be written to</translation>
    </message>
    <message>
        <source>This is one of the files to import; choose another name</source>
        <translation>This is one of the files to import; choose another name</translation>
    </message>
</context>
</TS>
