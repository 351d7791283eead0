/*
 * Runs the command-line tool. run parses the arguments into Options, handles import directly,
 * reads the settings for the commands that scan blocks, and passes the rest to runOnPage with a
 * Session whose view loads the page. Scanning commands fill the session's BlockList through
 * ScanDocument before listing, applying or exporting; the others print the page's info, elements
 * or markup, or save it. The exit code is 0 on success, 1 after printing the usage, and 2 when
 * loading the page, finding a row, saving, exporting or importing fails.
 */
#include "shell/cli_commands.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "blocks/page_language.h"
#include "blocks/page_markup.h"
#include "editing/apply_text.h"
#include "exchange/export_document.h"
#include "exchange/export_folder.h"
#include "exchange/import_document.h"
#include "settings/language_tag.h"
#include "settings/message_table.h"

namespace tolvane::cli {
namespace {

using html::Document;

// Printed by usage on every argument error; it describes the commands, options and positional
// arguments that parse accepts.
constexpr const char* kUsage =
    "Usage: tolvane-cli COMMAND [OPTIONS] PAGE [ARGUMENTS]\n"
    "Commands:\n"
    "  info PAGE       the page's encoding, element count and title\n"
    "  elements PAGE   one line per element and comment: UNIQUEID<TAB>TAGNAME<TAB>KIND\n"
    "  markup PAGE     the page markup as it would be saved (unchanged pages byte for byte)\n"
    "  blocks [--filter|--no-filter] [--view=LIST] [--ignore-translate-no] [--keep-symbols]\n"
    "         [--settings=FILE] [--tags] PAGE\n"
    "                  the text blocks: CLASS<TAB>COPIES<TAB>TEXT per row (CLASS 0 running text,\n"
    "                  1 image caption, 2 META content, 3 field value, 4 script string, 5 attribute\n"
    "                  text), or with --tags\n"
    "                  ROW<TAB>TAGNAME<TAB>INNER<TAB>SCRIPTKIND<TAB>OCCURRENCE<TAB>ATTRNAME per block;\n"
    "                  LIST is all, none, or a comma list of\n"
    "                  text,meta,images,values,scripts,attributes,elements;\n"
    "                  --ignore-translate-no lists what translate=\"no\" or the class notranslate\n"
    "                  marks, --keep-symbols the texts without a letter or digit\n"
    "  apply [scan options as for blocks] PAGE ROW TEXT [--out FILE]\n"
    "                  writes TEXT into every block of row ROW (from 1) and saves the page to FILE\n"
    "                  (default: over PAGE)\n"
    "  save PAGE OUT   saves the page unedited to OUT\n"
    "  export [scan options as for blocks] PAGE [--out DIR]\n"
    "                  writes the text file and the template into DIR (default: the export folder\n"
    "                  of the settings) and prints their paths\n"
    "  import TXT VEXP OUT\n"
    "                  puts the text file's lines into the template and writes the page OUT\n"
    "Language options, for every command but info and elements:\n"
    "  --source-lang=TAG  the language the page is translated from (default: the settings', else\n"
    "                     the page's own); blocks reports it on stderr with the target language\n"
    "  --target-lang=TAG  the language of the translation (default: the settings'); apply, save,\n"
    "                     markup and import give it to the page's root element (lang, xml:lang, and\n"
    "                     dir for right-to-left scripts); an empty TAG sets none\n";

// The parsed command line; optional fields left unset keep the settings' values in scanSettings.
struct Options {
  std::string command;
  std::vector<std::string> positional;  // PAGE first
  std::optional<bool> filter;
  std::optional<std::string> view;
  bool ignoreTranslateNo = false;
  bool keepSymbols = false;
  std::optional<std::string> settingsFile;
  std::optional<std::string> out;
  std::optional<std::string> sourceLanguage, targetLanguage;  // tags in their usual case; empty: none
  bool tags = false;
};

// How many positional arguments each command takes.
const std::map<std::string, size_t, std::less<>> kCommands = {{"info", 1},   {"elements", 1}, {"markup", 1},
                                                              {"blocks", 1}, {"apply", 3},    {"save", 2},
                                                              {"export", 1}, {"import", 3}};

// The commands that scan the page for blocks, and so take the scan options and read the settings.
bool scansBlocks(std::string_view command) {
  return command == "blocks" || command == "apply" || command == "export";
}

// Parses the arguments; nullopt on a usage error.
std::optional<Options> parse(const std::vector<std::string>& args) {
  if (args.empty() || !kCommands.contains(args[0])) return std::nullopt;
  Options options;
  options.command = args[0];
  // Each command must end up with exactly this many positional arguments; options may come
  // anywhere among them.
  const size_t wanted = kCommands.at(options.command);
  const bool scanOptions = scansBlocks(options.command);
  const bool outOption = options.command == "apply" || options.command == "export";
  const bool languageOptions = options.command != "info" && options.command != "elements";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The text to apply is taken literally, whatever it looks like.
    const bool isText = options.command == "apply" && options.positional.size() == 2;
    // Once PAGE and ROW are in, the next argument is TEXT even if it starts with "--". So "apply
    // p.html 3 --out x.html" takes "--out" as TEXT and then fails on the extra "x.html"; --out
    // must come after TEXT.
    if (isText)
      options.positional.push_back(arg);
    else if (scanOptions && (arg == "--filter" || arg == "--no-filter"))
      options.filter = arg == "--filter";
    else if (scanOptions && arg.starts_with("--view="))
      options.view = arg.substr(7);
    else if (scanOptions && arg == "--ignore-translate-no")
      options.ignoreTranslateNo = true;
    else if (scanOptions && arg == "--keep-symbols")
      options.keepSymbols = true;
    else if (scanOptions && arg.starts_with("--settings="))
      options.settingsFile = arg.substr(11);
    else if (options.command == "blocks" && arg == "--tags")
      options.tags = true;
    else if (languageOptions && (arg.starts_with("--source-lang=") || arg.starts_with("--target-lang="))) {
      // An empty value stays empty and means none; any other value must be a well-formed tag, or
      // the whole command line is a usage error.
      const std::string value = arg.substr(arg.find('=') + 1);
      const std::optional<std::string> tag = value.empty() ? value : settings::CanonicalLanguageTag(value);
      if (!tag) return std::nullopt;
      (arg.starts_with("--source-lang=") ? options.sourceLanguage : options.targetLanguage) = tag;
    } else if (outOption && arg.starts_with("--out="))
      options.out = arg.substr(6);
    else if (outOption && arg == "--out" && i + 1 < args.size())
      options.out = args[++i];
    else if (arg.starts_with("--") || options.positional.size() == wanted)
      return std::nullopt;
    else
      options.positional.push_back(arg);
  }
  // Too few positional arguments is a usage error here; too many already fails in the loop, as
  // does a final "--out" with no file after it.
  if (options.positional.size() != wanted) return std::nullopt;
  return options;
}

// Sets exactly the view flags LIST names; false for an unknown name.
bool applyViewList(const std::string& list, settings::TGlobalVars& vars) {
  const std::map<std::string, bool settings::TGlobalVars::*> flags = {
      {"text", &settings::TGlobalVars::ViewText},
      {"meta", &settings::TGlobalVars::ViewMeta},
      {"images", &settings::TGlobalVars::ViewImages},
      {"values", &settings::TGlobalVars::ViewValue},
      {"scripts", &settings::TGlobalVars::ViewScripts},
      {"attributes", &settings::TGlobalVars::ViewAttributes},
      {"elements", &settings::TGlobalVars::ViewAllElements}};
  // All seven flags are first set to whether the list is "all", so a named list turns on exactly
  // its own flags: "text,images" leaves ViewText and ViewImages on and the other five off.
  for (const auto& [name, field] : flags) vars.*field = list == "all";
  if (list == "all" || list == "none") return true;
  std::istringstream names(list);
  // An empty name, as in "text,,meta", is unknown and fails; an empty list yields no names and
  // leaves every flag off.
  for (std::string name; std::getline(names, name, ',');) {
    auto flag = flags.find(name);
    if (flag == flags.end()) return false;
    vars.*(flag->second) = true;
  }
  return true;
}

// Appends a row text on one line: backslash, tab, CR and LF written as escapes.
void appendEscaped(std::string& out, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Plain characters are copied in whole runs between the escapes: "a<TAB>b" becomes the four
    // characters a, backslash, t, b.
    if (c != '\\' && c != '\t' && c != '\r' && c != '\n') continue;
    out.append(text, start, i - start);
    out += '\\';
    out += c == '\t' ? 't' : c == '\r' ? 'r' : c == '\n' ? 'n' : '\\';
    start = i + 1;
  }
  // Copies the tail after the last escaped character, or the whole text when there was none.
  out.append(text, start);
}

void appendNumber(std::string& out, int64_t number) {
  // 24 characters hold any int64_t in decimal, sign included, so to_chars cannot run out of room.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

int usage(std::ostream& err) {
  err << kUsage;
  return 1;
}

// The settings for a scan: the given file or the program's, then the options on top. A settings
// file that cannot be read is named on err: the scan goes on with the defaults.
std::optional<settings::TGlobalVars> scanSettings(const Options& options, const std::string& programPath,
                                                  std::ostream& err) {
  std::filesystem::path program(programPath);
  settings::TGlobalVars vars;
  std::string iniPath =
      options.settingsFile.value_or(settings::settingsFilePath((program.parent_path() / "tolvane").string()));
  if (Status read = settings::LoadSettings(vars, iniPath, program.parent_path().string()); !read)
    err << read.error << " (the default settings are used)\n";
  // Options override the loaded settings one by one; the two switches can only turn their flags
  // off.
  if (options.filter) vars.ItemsFilter = *options.filter;
  // An unknown view name returns nullopt, which run reports as a usage error.
  if (options.view && !applyViewList(*options.view, vars)) return std::nullopt;
  if (options.ignoreTranslateNo) vars.HonourTranslateNo = false;
  if (options.keepSymbols) vars.SkipSymbols = false;
  if (options.sourceLanguage) vars.SourceLanguage = *options.sourceLanguage;
  if (options.targetLanguage) vars.TargetLanguage = *options.targetLanguage;
  return vars;
}

int blocks(const Options& options, const settings::TGlobalVars& vars, HeadlessView& view, BlockList& list,
           std::ostream& out, std::ostream& err) {
  ScanDocument(list, view, vars);
  // The rows are written in blocks of lines: a stream insertion per field costs more than the scan,
  // and a buffer as large as the whole output costs its fresh memory.
  constexpr size_t kBlockSize = 1 << 16;
  std::string lines;
  // Twice the threshold leaves room for the row that crosses it, so the buffer rarely grows.
  lines.reserve(2 * kBlockSize);
  for (size_t r = 0; r < list.rowCount(); ++r) {
    // The check comes before each row, so a batch is written once it reaches 64 KiB and may exceed
    // that by the last row added.
    if (lines.size() >= kBlockSize) {
      out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
      lines.clear();
    }
    const BlockRow& row = list.row(r);
    if (!options.tags) {
      // Plain rows hold the class, the number of copies in the group and the escaped text.
      appendNumber(lines, static_cast<int>(row.icon));
      lines += '\t';
      appendNumber(lines, static_cast<int64_t>(row.group->Count()));
      lines += '\t';
      appendEscaped(lines, row.text);
      lines += '\n';
      continue;
    }
    // With --tags, each block of the row's group gets its own line, numbered with the row from 1;
    // INNER is 1 or 0, and an empty attribute name is written as "-".
    for (size_t b = 0; b < row.group->Count(); ++b) {
      const TTag& tag = row.group->GetTag(b);
      appendNumber(lines, static_cast<int64_t>(r + 1));
      lines.append("\t").append(tag.TagName).append(tag.Inner ? "\t1\t" : "\t0\t");
      appendNumber(lines, static_cast<int>(tag.ScriptKind));
      lines += '\t';
      appendNumber(lines, tag.Occurrence);
      lines.append("\t").append(tag.AttrName.empty() ? "-" : tag.AttrName).append("\n");
    }
  }
  // Writes the last, partial batch.
  out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
  using settings::Language;
  using settings::MessageText;
  // The counts go to stderr, in English, so stdout holds only the rows.
  err << MessageText("ResBlockCount", Language::English) << ": " << list.rowCount() << "\n"
      << MessageText("ResWords", Language::English) << ": " << CountWords(list) << "\n";
  // The duplicate count is printed only when filtering is on.
  if (vars.ItemsFilter) err << MessageText("Res010", Language::English) << list.duplicateCount() << "\n";
  // The languages as the status bar shows them, once one is known.
  const std::string source = SourceLanguageOf(*view.currentDocument(), vars.SourceLanguage);
  // The source comes from SourceLanguageOf, given the page and the setting. The line is left out
  // while both languages are empty, and an empty one is shown as "-".
  if (!source.empty() || !vars.TargetLanguage.empty())
    err << "Languages: " << (source.empty() ? "-" : source) << " -> "
        << (vars.TargetLanguage.empty() ? "-" : vars.TargetLanguage) << "\n";
  return 0;
}

int save(DocumentState& state, HeadlessView& view, std::string_view targetLanguage, std::ostream& err) {
  if (Status status = SaveCurrentDocument(view, state, targetLanguage); !status) {
    err << status.error << "\n";
    return 2;
  }
  return 0;
}

int apply(const Options& options, settings::TGlobalVars vars, HeadlessView& view, BlockList& list,
          std::ostream& err) {
  ScanDocument(list, view, vars);
  const std::string& rowArgument = options.positional[1];
  size_t row = 0;
  // The row must be all digits and between 1 and the row count: "3x" fails the end check, "0" the
  // lower bound, and a value above rowCount the upper bound.
  auto [end, error] = std::from_chars(rowArgument.data(), rowArgument.data() + rowArgument.size(), row);
  if (error != std::errc() || end != rowArgument.data() + rowArgument.size() || row < 1 ||
      row > list.rowCount()) {
    err << "Row " << rowArgument << " does not exist: the page has " << list.rowCount() << " rows\n";
    return 2;
  }
  // The page is saved to --out when given, otherwise over the page itself.
  DocumentState state(options.out.value_or(options.positional[0]));
  // vars is taken by value, so turning AutoSave off here leaves the caller's settings unchanged.
  vars.AutoSave = false;  // saved once below, to the chosen file
  GroupEditContext context{vars, state, {}};
  // ROW counts from 1, the list from 0.
  ApplyText(*list.row(row - 1).group, options.positional[2], context);
  return save(state, view, vars.TargetLanguage, err);
}

int pageCommand(const Options& options, Document& page, std::ostream& out) {
  if (options.command == "info") {
    out << "Encoding: " << page.encoding() << "\n"
        << "Elements: " << page.length() << "\n"
        << "Title: " << page.title() << "\n";
  } else if (options.command == "elements") {
    for (size_t i = 0; i < page.length(); ++i) {
      html::Element element = page.item(i);
      out << element.uniqueID() << '\t' << element.tagName() << '\t' << static_cast<int>(element.kind())
          << '\n';
    }
  } else {
    // The markup command marks the page with --target-lang, or sets none when it was not given;
    // this command does not read the settings.
    SetPageLanguage(page, options.targetLanguage.value_or(""));
    out << page.markup();
  }
  return 0;
}

}  // namespace

int exportPage(const Options& options, const settings::TGlobalVars& vars, HeadlessView& view, BlockList& list,
               std::ostream& out, std::ostream& err) {
  ScanDocument(list, view, vars);
  std::string folder = ExportFolderFor(vars.ExportFolder, options.positional[0]);
  // --out replaces the settings' folder and gets a trailing "/": "out" becomes "out/", and "out/"
  // stays as it is.
  if (options.out) folder = options.out->ends_with('/') ? *options.out : *options.out + "/";
  const Result<ExportReport> result = ExportDocument(list, view, options.positional[0], folder);
  if (!result) {
    err << result.status.error << "\n";
    return 2;
  }
  const ExportReport& report = result.value;
  // The two file paths go to stdout, one per line; the number and list of kept rows go to stderr.
  out << report.files.textFile << "\n" << report.files.templateFile << "\n";
  if (!report.keptRows.empty()) {
    err << settings::MessageText("ResExportKept", settings::Language::English) << report.keptRows.size()
        << " (";
    for (size_t i = 0; i < report.keptRows.size(); ++i) err << (i ? ", " : "") << report.keptRows[i];
    err << ")\n";
  }
  return 0;
}

int importPage(const Options& options, std::ostream& err) {
  const Status status = ImportDocument(options.positional[0], options.positional[1], options.positional[2],
                                       options.targetLanguage.value_or(""));
  if (status) return 0;
  // A Missing status prints the Res005 message with the error quoted; any other failure prints its
  // error as it stands.
  if (status.kind == Status::Kind::Missing)
    err << settings::MessageText("Res005", settings::Language::English) << " \"" << status.error << "\"\n";
  else
    err << status.error << "\n";
  return 2;
}

namespace {

// The page a command works on and its rows.
struct Session {
  // The view holds the loaded page and the list holds its rows; both live as long as the Session.
  HeadlessView view;
  BlockList list;
};

int runOnPage(const Options& options, const std::optional<settings::TGlobalVars>& vars, Session& session,
              std::ostream& out, std::ostream& err) {
  HeadlessView& view = session.view;
  // Every page command loads PAGE first; a failure exits with 2 before any output.
  if (Status status = view.navigate(options.positional[0]); !status) {
    err << status.error << "\n";
    return 2;
  }
  // vars is set only for the scanning commands, which are the only ones that dereference it here.
  if (options.command == "blocks") return blocks(options, *vars, view, session.list, out, err);
  if (options.command == "apply") return apply(options, *vars, view, session.list, err);
  if (options.command == "export") return exportPage(options, *vars, view, session.list, out, err);
  if (options.command == "save") {
    DocumentState state(options.positional[1]);
    return save(state, view, options.targetLanguage.value_or(""), err);
  }
  // info, elements and markup are left to pageCommand.
  return pageCommand(options, *view.currentDocument(), out);
}

}  // namespace

int run(const std::vector<std::string>& args, const std::string& programPath, std::ostream& out,
        std::ostream& err, Teardown teardown) {
  std::optional<Options> options = parse(args);
  if (!options) return usage(err);
  // import reads no settings and opens no page, so it runs before both.
  if (options->command == "import") return importPage(*options, err);
  std::optional<settings::TGlobalVars> vars;
  if (scansBlocks(options->command)) {
    vars = scanSettings(*options, programPath, err);
    // Only a bad --view list yields no settings here, and it counts as a usage error.
    if (!vars) return usage(err);
  }
  // The session is on the heap so that it can be released instead of destroyed.
  auto session = std::make_unique<Session>();
  const int code = runOnPage(*options, vars, *session, out, err);
  // With LeaveToProcessExit the session is released, not deleted, so its view and list are never
  // destroyed and their memory is returned at process exit.
  if (teardown == Teardown::LeaveToProcessExit) static_cast<void>(session.release());
  return code;
}

}  // namespace tolvane::cli
