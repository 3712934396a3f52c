// Writes the manual page kroma.1 from what `kroma --help` prints, so the
// two never disagree:
//   kroma_make_man_page KROMA OUTPUT VERSION
// The usage lines become the synopsis, the options their own entries, the
// closing paragraph the exit status; the rest is said here once.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Text for roff: backslashes and minus signs escaped, no line starting
// with a control character.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "  term   description": the term, and the description after two or more
// spaces (empty when the line holds the term alone).
void SplitEntry(const std::string& line, std::string& term, std::string& description) {
  const std::string body = Trim(line);
  const auto gap = body.find("  ");
  term = gap == std::string::npos ? body : body.substr(0, gap);
  description = gap == std::string::npos ? std::string() : Trim(body.substr(gap));
}

struct TEntry {
  std::string Term, Description;
};

// Entries of a block: a line indented by two spaces starts one, deeper
// lines continue its description.
std::vector<TEntry> Entries(const std::vector<std::string>& lines) {
  std::vector<TEntry> entries;
  for (const std::string& line : lines) {
    if (line.size() > 2 && line[2] != ' ') {
      TEntry e;
      SplitEntry(line, e.Term, e.Description);
      entries.push_back(e);
    } else if (!entries.empty()) {
      std::string& d = entries.back().Description;
      if (!d.empty()) d += ' ';
      d += Trim(line);
    }
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kroma_make_man_page KROMA OUTPUT VERSION\n";
    return 2;
  }
  std::string command = "\"";
  command.append(argv[1]).append("\" --help");
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    std::cerr << "cannot run " << argv[1] << '\n';
    return 1;
  }
  std::string help;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) help.append(buffer, n);
  if (::pclose(pipe) != 0 || help.empty()) {
    std::cerr << argv[1] << " --help failed\n";
    return 1;
  }

  std::vector<std::string> usage, options, closing;
  std::vector<std::string>* block = nullptr;
  std::istringstream in(help);
  for (std::string line; std::getline(in, line);) {
    if (line == "Usage:") {
      block = &usage;
    } else if (line == "Options:") {
      block = &options;
    } else if (line.empty()) {
      block = &options == block || &usage == block ? nullptr : block;
    } else if (block) {
      block->push_back(line);
    } else {
      block = &closing;
      closing.push_back(line);
    }
  }
  if (usage.empty() || options.empty()) {
    std::cerr << "the --help text has no Usage: or no Options: block\n";
    return 1;
  }

  std::ostringstream man;
  man << ".TH KROMA 1 \"\" \"Kroma " << argv[3] << "\" \"User Commands\"\n"
      << ".SH NAME\nkroma \\- paint program for 24\\-bit images, with a script engine\n"
      << ".SH SYNOPSIS\n";
  for (const TEntry& e : Entries(usage)) man << ".B " << Roff(e.Term) << "\n.br\n";
  man << ".SH DESCRIPTION\n"
      << "Kroma paints, retouches and transforms raster images: lines, curves, shapes, brushes that "
         "rework the pixels under the pointer, ranges, filters, text and gadgets. Scripts in "
         "JavaScript draw on the same image through the objects \\fBgfx\\fR and \\fBapp\\fR, in its "
         "script window or without a window.\n"
      << ".PP\n";
  for (const TEntry& e : Entries(usage))
    if (!e.Description.empty()) man << ".TP\n.B " << Roff(e.Term) << "\n" << Roff(e.Description) << "\n";
  man << ".SH OPTIONS\n";
  for (const TEntry& e : Entries(options)) man << ".TP\n.B " << Roff(e.Term) << "\n" << Roff(e.Description) << "\n";
  if (!closing.empty()) {
    man << ".SH EXIT STATUS\n";
    std::string text;
    for (const std::string& line : closing) {
      if (!text.empty()) text += ' ';
      text += Trim(line);
    }
    man << Roff(text) << "\n";
  }
  man << ".SH FILES\n"
      << ".TP\n.I PREFIX/share/kroma\nthe pattern store, example scripts, bitmap fonts and presets the program reads\n"
      << ".TP\n.I $XDG_CONFIG_HOME/kroma\n(else \\fI~/.config/kroma\\fR) the settings, patterns and presets the "
         "program rewrites, when its own folder cannot be written; read there first\n"
      << ".SH SEE ALSO\nHelp > Contents in the program lists every command and the scripting objects.\n";

  const std::string out = argv[2];
  std::string temporary = out;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << man.str();
    if (!file) {
      std::cerr << "cannot write " << temporary << '\n';
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), out.c_str()) != 0) {
    std::cerr << "cannot write " << out << '\n';
    return 1;
  }
  return 0;
}
