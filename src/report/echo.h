// Blocks of the input echo and the line forms they share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "control/run_data/run_data.h"
#include "report_io/line_forms.h"

namespace tavro {

// ---- Blocks (each writes its part of the echo; see Print_Input_Data) ----------
void Print_Report_Banner();
void Print_Date_And_Time();
void Print_Program_Options();
void Print_Pile_Sections();
void Print_Elastic_Section();
void Print_User_Bending_Section();
void Print_Buckling_Control();
void Print_Distributed_Loads();
void Print_Pile_Head_Loads();
void Print_Tip_Shear_Curve();
void Print_Tip_Moment_Curve();
void Print_PY_Output_Depths();
void Print_Soil_Layers();
void Check_Effective_Unit_Weights();
void Print_Soil_Property_Summary();
void Fill_Soil_Captions_Top(int& code);
void Fill_Soil_Captions_Bottom(int& code);
// LRFD loading groups and factored loads (written under LRFD in place of the pile-head loads).
void Prepare_LRFD_Loads();

// The banner's date line for a given local time (month 1-12; another month writes nothing).
void Write_Date_Line(int year, int month, int day, int hour, int minute, int second);

// ---- Line forms ----------------------------------------------------------------
// (the value line and the column tab are those of report_io/line_forms.h)

// Numbers of minimal width in the report's decimal mode (F0.d, I0).
std::string Fixed_Min(double x, int d);
// A number formatted into a text of 15 with d decimals and a decimal point,
// leading blanks removed (asterisks when it does not fit).
std::string Fixed15_Point(double x, int d);
std::string Int_Min(long long v);
// Fixed and scientific fields in the report's decimal mode (Fw.d, ESw.d).
std::string Fixed(double x, int w, int d);
std::string Sci(double x, int w, int d);

// The same lines to the runtime message file and then to the report (or the
// report first); an empty text is an empty line.
void Lines_To_RunMsg_Then_Report(std::initializer_list<std::string_view> lines);
void Lines_To_Report(std::initializer_list<std::string_view> lines);
void Lines_To_RunMsg(std::initializer_list<std::string_view> lines);

// Unit text without trailing blanks.
template <int N>
std::string U(const FixedText<N>& t) {
  return t.Str();
}

}  // namespace tavro
