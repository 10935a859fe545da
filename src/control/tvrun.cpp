// The entry's run sequence: version check, reset, run-control file, the four
// files, signature and reading, echo and conversion, sections, and in a full
// run the nodes, load cases and further analyses; then the common end.
#include "control/tvrun.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "control/analyses/analyses.h"
#include "control/pile/pile.h"
#include "control/end_of_run.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "control/run_data/run_files.h"
#include "control/run_data/units.h"
#include "input/input.h"
#include "report/report.h"
#include "report_io/report_io.h"
#include "section/section.h"
#include "soil/soil.h"

namespace tavro {

namespace {

std::FILE* g_Input = nullptr;


// Runtime error 17: a blank name, in the order input, report, plot, message.
const char* const kBlankNameText[4] = {
    "Input data filename information corrupted. No analysis was performed.",
    "Output filename information is corrupted. No analysis was performed.",
    "Plot output filename information is corrupted. No analysis was performed.",
    "Run message filename information is corrupted. No analysis performed."};

const char* const kFileRole[4] = {"input data file", "output report file", "plot output file",
                                  "runtime message file"};

FixedText<kFileNameLength>& File_Name(int k) {
  switch (k) {
    case 0: return RunFiles.c_Input_File_Name;
    case 1: return RunFiles.c_Report_File_Name;
    case 2: return RunFiles.c_Plot_File_Name;
    default: return RunFiles.c_Run_Message_File_Name;
  }
}

// Runtime errors 3-6: a line of NAMES.DAT (or the file it names) is unusable;
// before the message file is open the block goes to its fallback (stderr).
void Name_Error(int n) { Raise_Runtime_Error(n); }

void Runtime_Error_17(const std::string& text) { Raise_Runtime_Error(17, {text}); }

// Reset of the run data at the start of every call.
void Reset_Run_Data() {
  Restore_As_Read_Units();
  RunState.i_EI_Change_Limit = 3;
  Set_EI_Enumeration_Codes();
  for (int k = 1; k <= kMaxSoilCriterionCodes; ++k) {
    SoilCriterionNames.c_Soil_Criterion_Name(k).Set(Soil_Criterion_Name(k));
  }
  WarningRegistry.WarnCount.Clear_Used();
  WarningRegistry.LastCount.Clear_Used();
  WarningRegistry.i_Number_of_Warnings = 0;
  PilePropertyTable.i_Num_PileProp_Points = 0;
  RunState.ErrorStatus = 0;
  OptionFlags.b_PrintSummaryOnly = false;
  OptionFlags.b_PrintNarrowReport = false;
  OptionFlags.b_Loading_Cyclic = false;
  OptionFlags.b_PrintMPhiTables = true;
  RunState.b_Kmat_Running = false;
  NodeArrays.Y_at_Node.Fill(1, kNodeResultSlots, 0.0);
  PileAnalysisState.Y_Ghost0 = 0.0;
  PileAnalysisState.Y_GhostM1 = 0.0;
  SoilProfile.J_SoftClay = 0.5;
  LoadCaseResults.rd_Max_Moment_Sect.Clear_Used();
  LoadCaseResults.rd_Max_Shear_Sect.Clear_Used();
  LoadCaseResults.rd_Case_Deflection.Clear_Used();
  LoadCaseResults.rd_Case_Moment.Clear_Used();
  LoadCaseResults.rd_Case_Shear.Clear_Used();
  LoadCaseResults.rd_Case_Soil_Reaction.Clear_Used();
  LoadCaseResults.rd_Case_EI.Clear_Used();
  SoilProfile.XLayerTop_Eq(1) = 0.0;
  SoilProfile.XLayerTop_Eq.Fill(2, kMaxLayers, -10000.0);
  SoilProfile.b_BelowRockLayer.Fill(2, kMaxLayers, false);
  // The stiffness update passes over the nodes of elastic sections, so their
  // yield flags (plot Line 10) would otherwise be those an earlier call left.
  PlasticHinges.b_Yielded_at_Node.Fill(false);
  // Counters of this call.
  RunState.i_Cases_Analysed = 0;
  RunState.i_Cases_Converged = 0;
  RunState.i_Number_of_Cases_Run = 0;
  // No file of an earlier call may be reused: the names come from NAMES.DAT anew.
  for (int k = 0; k < 4; ++k) File_Name(k).Clear();
}

// Reads the four names of NAMES.DAT; false when the run ends.
bool Read_Run_Control_File() {
  std::FILE* f = std::fopen("NAMES.DAT", "r");
  if (f == nullptr) {
    Raise_Runtime_Error(2);
    return false;
  }
  for (int k = 0; k < 4; ++k) {
    std::string line;
    int ch = 0;
    bool got_any = false;
    while ((ch = std::fgetc(f)) != EOF && ch != '\n') {
      got_any = true;
      if (line.size() <= static_cast<std::size_t>(kFileNameLength)) line.push_back(static_cast<char>(ch));
    }
    if (std::ferror(f)) {
      std::fclose(f);
      Name_Error(k + 3);
      return false;
    }
    if (!got_any && ch == EOF) break;  // end of file: the name stays blank
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A name longer than a name can be is the name error of its line, never a
    // silently shortened path.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.size() > static_cast<std::size_t>(kFileNameLength) ||
        line.find('\0') != std::string::npos) {
      std::fclose(f);
      Name_Error(k + 3);
      return false;
    }
    File_Name(k).Set(line);
    if (ch == EOF) break;
  }
  std::fclose(f);
  return true;
}

std::string Comparable_Path(std::string_view name) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(name), ec);
  if (ec) return std::string(name);
  return p.string();
}

// The file a name leads to, also one not there yet: its folder made canonical
// and every link of the name itself followed by hand, each target taken from
// the link's own folder, so two links to one absent file lead to one place.
// Empty when no file can lie there (a missing folder, links in a loop): the
// open fails then as well.
std::filesystem::path Where_It_Lies(std::string_view name) {
  namespace fs = std::filesystem;
  constexpr int kMaxLinks = 40;  // the system's own limit of links in one lookup
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(name), ec);
  for (int link = 0; !ec && link <= kMaxLinks; ++link) {
    const fs::path leaf = p.filename();
    if (leaf.empty() || leaf == "." || leaf == "..") return {};
    const fs::path folder = fs::canonical(p.parent_path(), ec);
    if (ec) return {};
    p = folder / leaf;
    const fs::file_type type = fs::symlink_status(p, ec).type();
    if (type == fs::file_type::not_found) return p;
    if (ec) return {};
    if (type != fs::file_type::symlink) return p;
    p = folder / fs::read_symlink(p, ec);  // an absolute target replaces the folder
  }
  return {};
}

// Two existing names of one file (a hard or symbolic link) count as one name.
bool Same_File(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// Blank names (runtime error 17) and names that clash: an output that would
// overwrite the input, or two outputs in one file, whether that file is there
// yet or not, before any file is opened.
bool Check_File_Names() {
  for (int k = 0; k < 4; ++k) {
    if (File_Name(k).IsBlank()) {
      Runtime_Error_17(kBlankNameText[k]);
      return false;
    }
  }
  std::string path[4];
  std::filesystem::path lies[4];
  for (int k = 0; k < 4; ++k) {
    path[k] = Comparable_Path(File_Name(k).Trimmed());
    lies[k] = Where_It_Lies(File_Name(k).Trimmed());
  }
  for (int k = 1; k < 4; ++k) {
    for (int j = 0; j < k; ++j) {
      const bool one_place = !lies[k].empty() && lies[k] == lies[j];
      if (path[k] == path[j] || one_place || Same_File(path[k], path[j])) {
        Runtime_Error_17(std::string("The name of the ") + kFileRole[k] + " is the same as that of the " +
                         kFileRole[j] + ". No analysis was performed.");
        return false;
      }
    }
  }
  return true;
}

// A file that cannot be opened: its name error, then its name and the system's reason.
void Open_Error(int n, int k, int err) {
  Name_Error(n);
  const std::string reason = std::string("The ") + kFileRole[k] + " " + File_Name(k).Str() +
                             " could not be opened: " + std::strerror(err) + ".";
  RunMsg().Line(reason);
  // The caller learns the reason even when the message file is the only witness.
  if (RunMsg().IsOpen()) std::fprintf(stderr, "%s\n", reason.c_str());
}

bool Open_Files() {
  g_Input = std::fopen(std::string(RunFiles.c_Input_File_Name.Trimmed()).c_str(), "rb");
  if (g_Input == nullptr) {
    Open_Error(3, 0, errno);
    return false;
  }
  const bool comma = RunFiles.c_Decimal_Mode == "COMMA";
  RunMsg().SetComma(comma);
  Report().SetComma(comma);
  Plot().SetComma(false);
  if (!RunMsg().Open(RunFiles.c_Run_Message_File_Name.Str())) {
    Open_Error(6, 3, errno);
    return false;
  }
  if (!Report().Open(RunFiles.c_Report_File_Name.Str())) {
    Open_Error(4, 1, errno);
    return false;
  }
  if (!Plot().Open(RunFiles.c_Plot_File_Name.Str())) {
    Open_Error(5, 2, errno);
    return false;
  }
  return true;
}

// Reads the first token of line 1 and leaves the file at the start of line 2.
FixedText<8> Read_Signature() {
  std::string first;
  int ch = 0;
  while ((ch = std::fgetc(g_Input)) != EOF && ch != '\n') first.push_back(static_cast<char>(ch));
  // A UTF-8 byte-order mark that an editor put before the signature is no part of it.
  if (first.rfind("\xEF\xBB\xBF", 0) == 0) first.erase(0, 3);
  std::size_t a = first.find_first_not_of(" \t\r");
  if (a == std::string::npos) return FixedText<8>("3");
  std::size_t b = first.find_first_of(" \t\r,", a);
  std::string token = first.substr(a, b == std::string::npos ? std::string::npos : b - a);
  return FixedText<8>(token.substr(0, 8));
}

void Set_Layer_Tops() {
  const int n = SoilProfile.i_Number_of_Layers;
  for (int L = 1; L < n && L < kMaxLayers; ++L) {
    SoilProfile.XLayerTop(L + 1) = SoilProfile.XLayerBottom(L);
  }
  SoilProfile.XLayerTop(1) = PileAnalysisState.XGroundSurface;
}

void Write_Plot_Line_1() {
  PlotRecord()
      .I5(RunOptions.i_Analysis_Type)
      .I5(RunOptions.IUNITS)
      .I5(OptionFlags.b_ComputeKmatrix ? 1 : 0)
      .Label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
}

void Write_Plot_Line_2() {
  PlotRecord().I5(PileSections.i_Number_of_Sections).Label("Line 2 : Total number of sections");
}

void Write_Sections_Heading(const char* source_line) {
  Print_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  Report().Line(source_line);
  Report().Empty();
  Report().Put("Number of Pile Sections Analyzed = ");
  Report().Int(PileSections.i_Number_of_Sections);
  Report().EndLine();
  Report().Empty();
}

void Write_Section_Banner(int s) {
  Report().Put("Pile Section No. ");
  Report().Int(s);
  Report().Line(":");
  Report().Line("-------------------");
}

int Section_Count() {
  const int n = PileSections.i_Number_of_Sections;
  return n < 0 ? 0 : (n > kMaxSections ? kMaxSections : n);
}

// One section's set-up and moment-curvature computations, their wall-clock
// time added to the run's moment-curvature time.
void Timed_Process_Pile_Section() {
  const double start = Wall_Clock_Seconds();
  Process_Pile_Section();
  RunState.t_mc += Wall_Clock_Seconds() - start;
}

// Bending properties only.
void Run_Bending_Properties_Only() {
  Write_Plot_Line_2();
  // The sections may replace the thrust list; each section starts from the input list.
  const int saved_count = MPhiTables.i_Number_of_Thrusts;
  const Array1<double, kMaxThrusts> saved_thrusts = MPhiTables.rd_Axial_Thrust;
  for (int s = 1; s <= Section_Count(); ++s) {
    RunState.i_Current_Section = s;
    RunMsg().Put("Start computing nonlinear bending stiffness of EI only section ");
    RunMsg().Int(s);
    RunMsg().EndLine();
    if (s == 1) Write_Sections_Heading("Axial thrust force values were determined from input values");
    Write_Section_Banner(s);
    // In every thrust mode: a section's capacity filter shortens the list it leaves.
    MPhiTables.i_Number_of_Thrusts = saved_count;
    MPhiTables.rd_Axial_Thrust = saved_thrusts;
    Timed_Process_Pile_Section();
    if (Failed()) return;
    RunMsg().Put("Completed computing nonlinear bending stiffness of EI only section ");
    RunMsg().Int(s);
    RunMsg().EndLine();
    RunMsg().Empty();
    RunMsg().Flush();
  }
}

// Places the nodes along the pile; Input Data Error 93 when the pile model
// cannot give nodes (increments outside 1..500 or no pile length).
bool Place_Nodes() {
  const int N = RunOptions.NumberPileIncrements;
  const double L = PileSections.PileLength;
  if (N < 1 || N > kMaxIncrements) {
    Input_Error_Bad_Value("pile model", "the number of pile increments (1 to 500)",
                          std::to_string(N));
    return false;
  }
  if (!(L > 0.0) || !std::isfinite(L)) {
    Input_Error_Bad_Value("pile model", "the pile length (must be above 0)", L);
    return false;
  }
  PileAnalysisState.i_Number_of_Nodes = N + 1;
  const double h = L / N;
  PileAnalysisState.IncrementLength = h;
  Place_Node_Depths(N + 1, h, L);
  return true;
}

void Run_Full_Analysis() {
  Set_Layer_Tops();
  Write_Plot_Line_2();
  if (!Place_Nodes()) return;
  if (RunOptions.i_Analysis_Type == i_Type_Full_Analysis) {
    Assign_Nodes_To_Sections(PileAnalysisState.i_Number_of_Nodes);
    if (Failed()) return;
    for (int s = 1; s <= Section_Count(); ++s) {
      RunState.i_Current_Section = s;
      if (s == 1) {
        Write_Sections_Heading(
            OptionFlags.b_ComputeInteraction
                ? "Axial thrust force values were determined from input values"
                : (OptionFlags.b_UseLRFD
                       ? "Axial thrust force values were determined from LRFD load combinations"
                       : "Axial thrust force values were determined from pile-head loading conditions"));
      }
      Write_Section_Banner(s);
      RunMsg().Put("Starting computation of nonlinear bending stiffness for section ");
      RunMsg().Int(s);
      RunMsg().EndLine();
      RunMsg().Empty();
      Timed_Process_Pile_Section();
      if (Failed()) return;
      RunMsg().Put("Completed computation of nonlinear bending stiffness for section ");
      RunMsg().Int(s);
      RunMsg().EndLine();
      RunMsg().Empty();
      RunMsg().Flush();
    }
  }
  // The print passes of this call run on the option as read; the option is
  // cleared for the rest of the call, so a later call without the keyword
  // prints no curves. The passes are told their mode as an argument.
  const int print_py = OptionFlags.PrintPYCurves;
  OptionFlags.PrintPYCurves = 0;
  if (OptionFlags.b_UseLRFD) {
    int n = LRFDLoadInput.i_Number_of_LRFD_Combinations;
    if (n < 0 || n > kMaxResultCases) {
      Input_Error_Capacity("LRFD FACTORS AND CASES", "load combinations", n, kMaxResultCases);
      return;
    }
    RunState.i_Number_of_Cases_Run = LoadCases.i_Number_of_Load_Cases = n;
    for (int j = 1; j <= n; ++j) LoadCases.b_Run_Analysis(j) = true;
  } else {
    RunState.i_Number_of_Cases_Run = LoadCases.i_Number_of_Load_Cases;
  }
  Compute_Layering_Correction();
  // The layering correction may record an input error; the first analysed
  // load case resets the status, so the error must end the run here.
  if (Failed()) return;

  if (print_py != 0) {
    int mode = OptionFlags.ExtendPYCurvesMaximumDisp;
    Compute_PY_Curves_At_Output_Depths(mode);
    if (Failed()) {
      OptionFlags.PrintPYCurves = print_py;  // a failed print pass leaves the option as read
      return;
    }
  } else {
    PlotRecord().Zero5().Label("Line 6 : number of output p-y curves");
  }

  Run_Load_Cases();
  if (Failed()) return;

  Summarize_Pile_Head_Responses();
  RunMsg().Line("Completed Analysis of All Pile Loading Cases");
  RunMsg().Flush();

  if (print_py == 1 && OptionFlags.ExtendPYCurvesMaximumDisp == 1) {
    int mode = 2;
    Compute_PY_Curves_At_Output_Depths(mode);
  } else if (print_py != 1) {
    OptionFlags.PrintPYCurves = print_py;  // a value other than 1 is kept
  }

  if (OptionFlags.b_ComputeKmatrix) {
    const double c1 = LoadCases.rd_Load_Condition1(1);
    const double c2 = LoadCases.rd_Load_Condition2(1);
    const double p = LoadCases.rd_Load_Axial_Thrust(1);
    const int type = LoadCases.i_Load_Type(1);
    // Load case 1 as analysed: under LRFD combination 1 with its factored head loads.
    KmatCases_t& k = KmatCases;
    const bool lrfd = OptionFlags.b_UseLRFD;
    k.i_Kmat_Saved_Load_Type = lrfd ? 1 : type;
    k.rd_Kmat_Saved_Head_Values(1) = lrfd ? LRFDTables.LRFD_Factored_H(1) : c1;
    k.rd_Kmat_Saved_Head_Values(2) = lrfd ? LRFDTables.LRFD_Factored_M(1) : c2;
    k.rd_Kmat_Saved_Head_Values(3) = lrfd ? LRFDTables.LRFD_Factored_P(1) : p;
    RunMsg().Empty();
    RunMsg().Line("Computing pile-head stiffness matrix components");
    RunMsg().Empty();
    RunState.b_Kmat_Running = true;
    // The matrix report follows only when every stiffness case converged.
    Compute_Pile_Head_Stiffness_Matrix();
    RunState.b_Kmat_Running = false;
    LoadCases.rd_Load_Condition1(1) = c1;
    LoadCases.rd_Load_Condition2(1) = c2;
    LoadCases.rd_Load_Axial_Thrust(1) = p;
    LoadCases.i_Load_Type(1) = type;
    k.rd_Kmat_Saved_Head_Values(1) = c1;
    k.rd_Kmat_Saved_Head_Values(2) = c2;
    k.rd_Kmat_Saved_Head_Values(3) = p;
    // An analysis that ended with an error ends the run: the next would start on it.
    if (Failed()) return;
  }
  if (OptionFlags.b_ComputePushover) {
    Compute_Pushover();
    if (Failed()) return;
  } else {
    PlotRecord().Zero5().I5(0).I5(0).Label(
        "Line 16: Number pushover steps computed, pushover BC type");
  }
  if (OptionFlags.b_ComputePileBuckling) {
    Compute_Pile_Buckling();
  } else {
    PlotRecord().Zero5().R(0.0).R(0.0).Label(
        "Line 18: Number of buckling points computed, Vtop, Mtop");
  }
}

// Everything between the reset and the common end.
void Run_Sequence() {
  if (!Read_Run_Control_File()) return;
  if (!Check_File_Names()) return;
  if (!Open_Files()) return;

  std::error_code ec;
  const auto size = std::filesystem::file_size(RunFiles.c_Input_File_Name.Str(), ec);
  if (!ec && size == 0) {
    Raise_Input_Error(25);
    return;
  }

  const FixedText<8> signature = Read_Signature();
  if (signature == "TAVROK11" || signature == "TAVRO-QM") {
    Read_Input_Data();
    if (Failed()) return;
  } else {
    // Stale or empty run data must not be analysed as if they were this input.
    Raise_Input_Error(92);
    return;
  }
  RunMsg().Line("Reading of input data completed");
  RunMsg().Empty();
  RunMsg().Flush();

  if (RunOptions.IUNITS == i_Units_USCS) RunState.b_Units_Converted = false;
  if (RunOptions.IUNITS == i_Units_SI) RunState.b_Units_Converted = true;
  if (RunOptions.IUNITS == i_Units_USCS || RunOptions.IUNITS == i_Units_SI) {
    Set_Unit_Labels(RunOptions.IUNITS);
  } else {
    // No Units line: the values are used as read, and the labels say so.
    int generic = 3;
    Set_Unit_Labels(generic);
    RunMsg().Line("No Units line was given in the OPTIONS section: no unit conversion is made");
    RunMsg().Line("and the report shows generic force (F) and length (L) units.");
    RunMsg().Empty();
  }
  Report().Rewind();
  Write_Plot_Line_1();
  Set_Layer_Tops();
  Print_Input_Data();
  if (Failed()) return;
  if (RunOptions.IUNITS == i_Units_USCS) {
    Convert_Input_Units_USCS();
  } else {
    Convert_Input_Units_SI();
  }
  if (Failed()) return;
  PlasticHinges.b_Any_ElastoPlastic_Section = false;

  if (RunOptions.i_Analysis_Type == i_Type_EI_Only) {
    Run_Bending_Properties_Only();
    if (Failed()) return;
  } else {
    // The load cases need both limits; their missing blocks are refused here,
    // after the echo, as their value 0 would have been refused while reading.
    if (!Analysis_Limits_Given()) return;
    Run_Full_Analysis();
  }
}

}  // namespace

std::FILE*& Input_File() { return g_Input; }

double Wall_Clock_Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int32_t Tavro_Run(std::int32_t version, std::int32_t decimal_mode,
                       std::int32_t /*unused*/) noexcept {
  try {
    const double t0 = Wall_Clock_Seconds();
    if (version != kInterfaceVersion) return kResultVersionMismatch;
    // Until the runtime message file is open its lines go to the standard error stream.
    RunMsg().SetFallback(stderr);
    RunFiles.c_Decimal_Mode.Set(decimal_mode == 2 ? "COMMA" : "POINT");
    RunFiles.c_Version_Text.Set("2019-11.009");
    Reset_Run_Data();
    RunState.t0 = t0;
    RunState.t_mc = 0.0;
    try {
      Run_Sequence();
    } catch (const std::exception& e) {
      Internal_Error(e.what());
    } catch (...) {
      Internal_Error("unknown exception");
    }
    return End_Of_Run();
  } catch (...) {
    Close_Run_Files();
    return 999;
  }
}

}  // namespace tavro
