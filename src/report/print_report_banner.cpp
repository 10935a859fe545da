// Title block, files of the run, and the date and time of the analysis.
#include <ctime>
#include <string>

#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// A file path divided into drive, directory (with its trailing separator),
// base name and extension (with its leading point).
struct PathParts {
  // Read in this order the four fields join up again to the path without its trailing blanks,
  // which is how Shown_Name rebuilds a full path.
  std::string drive, dir, base, ext;
};

// Cuts the path from the left, each part starting where the one before it ends.
// "C:\Jobs\pile.v2.dat" gives drive "C:", dir "\Jobs\" (6 characters from index 2), base "pile.v2"
// and ext ".dat". An empty path leaves all four parts empty.
PathParts Split_Path(std::string_view path) {
  PathParts p;
  // Works on a copy because trailing blanks are dropped first; left in place they would end up in
  // the extension or base name.
  std::string s(path);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t start = 0;
  if (s.size() >= 2 && s[1] == ':' &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) {
    p.drive = s.substr(0, 2);
    start = 2;
  }
  // Both kinds of slash count as separators, so mixed paths still split at the last one.
  const std::size_t sep = s.find_last_of("/\\");
  std::size_t name_start = start;
  // With no separator, dir stays empty and the name starts right after the drive, as in
  // "C:pile.dat".
  if (sep != std::string::npos && sep >= start) {
    p.dir = s.substr(start, sep + 1 - start);
    name_start = sep + 1;
  }
  const std::string name = s.substr(name_start);
  // The last point decides, so earlier points stay in the base name. A name without a point gets
  // an empty extension.
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) {
    p.base = name;
  } else {
    p.base = name.substr(0, dot);
    p.ext = name.substr(dot);
  }
  return p;
}

std::string Name_Of(const PathParts& p) {
  return p.base + p.ext;
}

// The name of file i as the block shows it: its name alone when it lies in the
// input's folder (the block's path), its full path when it lies elsewhere.
std::string Shown_Name(const PathParts (&files)[4], int i) {
  // The comparison is exact, including letter case and the kind of slash, so "C:\Jobs\" and
  // "c:\jobs\" count as different folders and the full path is shown. For i = 0 it compares the
  // input file with itself and gives the bare name.
  const PathParts& f = files[i];
  if (f.drive == files[0].drive && f.dir == files[0].dir) return Name_Of(f);
  return f.drive + f.dir + Name_Of(f);
}

// The report and the run messages keep separate labels because their texts differ in trailing
// blanks for the output report file.
struct FileLabels {
  const char* report_label;
  const char* runmsg_label;
};

void Write_Wide_File_Block(const PathParts (&files)[4]) {
  static constexpr FileLabels kLabels[4] = {
      {"Name of input data file:      ", "Name of input data file:      "},
      {"Name of output report file:   ", "Name of output report file:  "},
      {"Name of plot output file:     ", "Name of plot output file:     "},
      {"Name of runtime message file: ", "Name of runtime message file: "}};
  Report().Line("Path to file locations:");
  Report().Line(files[0].dir);
  for (int i = 0; i < 4; ++i) {
    Report().Empty();
    Report().Line(kLabels[i].report_label);
    Report().Line(Shown_Name(files, i));
  }
  Report().Empty(2);

  RunMsg().Line("File Path and Names Used for Analysis:");
  RunMsg().Empty();
  RunMsg().Line("Path to file locations:       ");
  RunMsg().Line(files[0].drive + files[0].dir);
  for (int i = 0; i < 4; ++i) {
    RunMsg().Empty();
    RunMsg().Line(kLabels[i].runmsg_label);
    RunMsg().Line(Shown_Name(files, i));
  }
  RunMsg().Empty(2);
}

// Differs from the wide block in sending the report's path and names through Write_Long_Text. The
// run messages still get plain lines.
void Write_Narrow_File_Block(const PathParts (&files)[4]) {
  static constexpr FileLabels kLabels[4] = {
      {"Name of the input data file:      ", "Name of the input data file:      "},
      {"Name of the output report file:   ", "Name of the output report file:  "},
      {"Name of the plot output file:     ", "Name of the plot output file:     "},
      {"Name of the runtime message file: ", "Name of the runtime message file: "}};
  RunMsg().Line("File Path and Names Used for Analysis:");
  Report().Line("Path to file locations on this computer:");
  Write_Long_Text(files[0].dir);
  Report().Empty();
  for (int i = 0; i < 4; ++i) {
    Report().Line(kLabels[i].report_label);
    Write_Long_Text(Shown_Name(files, i));
    // Blank lines go between the entries, not after the last one.
    if (i < 3) Report().Empty();
  }
  RunMsg().Empty();
  RunMsg().Line("Path to file locations on this computer:       ");
  RunMsg().Line(files[0].drive + files[0].dir);
  for (int i = 0; i < 4; ++i) {
    RunMsg().Empty();
    RunMsg().Line(kLabels[i].runmsg_label);
    RunMsg().Line(Shown_Name(files, i));
  }
  RunMsg().Empty(2);
}

}  // namespace

void Print_Report_Banner() {
  const std::string rule(80, '=');
  const std::string version = RunFiles.c_Version_Text.Str();
  // Centres the title near column 41. The fixed text before the version has 27 characters, so a
  // 9-character version gives 41 - 36 / 2 = 23. The 27 must change with that text.
  const int col = 41 - (static_cast<int>(version.size()) + 27) / 2;
  Report().Line(rule);
  Report().Empty();
  Report().Line(Tab("", col) + "Tavro for Windows, Version " + version);
  Report().Empty();
  Report().Line(Tab("", 18) + "Analysis of Individual Piles and Drilled Shafts");
  Report().Line(Tab("", 17) + "Subjected to Lateral Loading Using the p-y Method");
  Report().Empty();
  Report().Line(rule);
  Report().Empty();

  // The order is fixed: entry 0 must be the input file, whose folder Shown_Name compares with, and
  // the label tables follow the same sequence.
  const PathParts files[4] = {Split_Path(RunFiles.c_Input_File_Name.Full()),
                              Split_Path(RunFiles.c_Report_File_Name.Full()),
                              Split_Path(RunFiles.c_Plot_File_Name.Full()),
                              Split_Path(RunFiles.c_Run_Message_File_Name.Full())};
  Print_Section_Heading("Files Used for Analysis");
  if (OptionFlags.b_PrintNarrowReport) {
    Write_Narrow_File_Block(files);
  } else {
    Write_Wide_File_Block(files);
  }
}

// Month counts from 1. A month outside 1 to 12 writes nothing, not even the blank lines, and keeps
// the kMonths index in range.
void Write_Date_Line(int year, int month, int day, int hour, int minute, int second) {
  static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  if (month < 1 || month > 12) return;
  const std::string date = std::string(15, ' ') + "Date:  " + kMonths[month - 1] + " " +
                           Int_Min(day) + ", " + Format_Int(year, 4);
  // Puts a zero before single digits, so minute 5 prints as "05". The hour does not pass through
  // here.
  auto two = [](int v) { return v >= 0 && v < 10 ? "0" + Int_Min(v) : Format_Int(v, 2); };
  Report().Line(Tab(date, 51) + "Time:  " + Format_Int(hour, 2) + ":" + two(minute) + ":" +
                two(second));
  Report().Empty(2);
}

void Print_Date_And_Time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own struct, where localtime would use shared storage.
  localtime_r(&now, &local);
  Print_Section_Heading("Date and Time of Analysis");
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  Write_Date_Line(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}

}  // namespace tavro
