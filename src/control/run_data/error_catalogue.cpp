/*
 * Keeps the table of numbered errors and turns a status into message text, output and recorded
 * state. A raise finds its entry by status and variant, puts the caller's values into the numbered
 * places of the text, writes the result line by line to the outputs the entry names, and then
 * records a code such as INP00001 with the status. Entries marked as written at the raise site
 * carry no text: there the caller writes the message and the raise does the recording. The table
 * is constant, so the state that changes is the outputs and RunState. A status without an entry
 * goes to Internal_Error instead.
 */
#include "control/run_data/error_catalogue.h"

#include <cstdio>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

using F = ErrorFiles;

// Every numbered error of the system. Entries written at the raise site carry
// no text.
constexpr ErrorEntry kErrors[] = {
    // ---- Input Data Errors ----------------------------------------------------
    {101, "API sand: zero friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 1 ****\n"
     "\n"
     "An error was detected in the input data when computing a p-y.\n"
     "curve using the API sand criteria for layer {1}.\n"
     "\n"
     "Problem:  A zero was input for the friction angle for sand.\n"
     "\n"
     "Solution:  Check the friction angle values and revise the \n"
     "data to correct this problem.\n"},
    {101, "layering correction: zero friction angle of an API sand layer", F::kRunMsgThenReport,
     "**** Input Data Error No. 1 ****\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.\n"
     "          Layer = {1}\n"
     "\n"
     "Solution:  Please revise and correct the input data. ",
     {}, 1},
    {102, "API sand: batter and slope above the friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 2 ****\n"
     "\n"
     "An error was detected in the input data when computing a p-y curve using the \n"
     "API criteria for sand for layer {1}.\n"
     "\n"
     "Problem:  The combined angles of pile batter and ground slope can not be \n"
     "          greater than the internal friction angle of the sand.\n"
     "\n"
     "Solution: Set the combined values for pile batter and ground slope angle to \n"
     "          be less than the angle of friction.\n"},
    {102, "API sand: batter and slope above the friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 2 ****\n"
     "\n"
     "An error was detected in the input data when computing a p-y curve using the \n"
     "API criteria for sand for layer {1}.\n"
     "\n"
     "Problem:  The combined angles of pile batter and ground slope can not be \n"
     "          greater than the internal friction angle of the sand.\n"
     "\n"
     "Solution: Set the combined values for pile batter and ground slope angle to \n"
     "          be less than the angle of friction.\n"
     "\n"
     "In this case, for layer {1} the ground slope angle is {2} degrees \n"
     "and is greater than the friction angle of {3} degrees. \n"
     "\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.",
     {}, 1},
    {103, "soil layering and soil properties incompatible", F::kReportThenRunMsg,
     "**** Input Data Error No. 3 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility\n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}\n"
     "          This depth is {2} below the deepest extent of the \n"
     "          input data for soil shear strength versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for soil shear strength or shorten the pile to correct\n"
     "          this problem.\n"},
    {104, "soil layering and friction angles incompatible", F::kReportThenRunMsg,
     "\n"
     "**** Input Data Error No. 4 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility                 \n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}{2}\n"
     "This depth is below the deepest extent of the input data for\n"
     "soil friction angle versus depth.\n"
     "\n"
     "Solution:  Please revise the input data by either extending \n"
     "the maximum depth for soil friction angle or shorten the \n"
     "pile to correct this problem.\n",
     "\n"
     "**** Input Data Error No. 4 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility\n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}{3}\n"
     "This depth is below the deepest extent of the input data for\n"
     "soil friction angle versus depth.\n"
     "\n"
     "Solution:  Please revise the input data by either extending \n"
     "the maximum depth for soil friction angle or shorten the \n"
     "pile to correct this problem.\n"},
    {105, "soil layering and shear strengths incompatible", F::kReportThenRunMsg,
     "**** Input Data Error No. 5 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility between \n"
     "the input data defining pile embedment depth and values of shear \n"
     "strength of soil versus depth.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}\n"
     "          This depth is below the deepest extent of the input curve for \n"
     "          shear strength of soil versus depth at {2}\n"
     "\n"
     "Solution: Please revise the input data by either extending the \n"
     "          maximum depth for shear strength of soil or shorten the \n"
     "          pile to be entirely within the defined soil layers.\n"},
    {105, "soil layering and rock strengths incompatible", F::kReportThenRunMsg,
     "**** Input Data Error No. 5 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility between \n"
     "the input data defining pile embedment depth and values of uniaxial \n"
     "compressive strength of rock versus depth.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}\n"
     "This depth is below the deepest extent of the input curve for \n"
     "uniaxial compressive strength versus depth at {2}\n"
     "\n"
     "Solution:  Please revise the input data by either extending the \n"
     "maximum depth for uniaxial compressive strength or shorten the \n"
     "pile to be entirely within the defined soil layers.\n",
     "**** Input Data Error No. 5 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility \n"
     "between the input data defining pile embedment depth and rock \n"
     "uniaxial compressive strength values versus depth.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}\n"
     "This depth is below the deepest extent of the input curve for \n"
     "uniaxial compressive strength versus depth at {2}\n"
     "\n"
     "Solution:  Please revise the input data by either extending \n"
     "the maximum depth for uniaxial compressive strength or shorten the \n"
     "pile to be entirely within the defined soil layers.\n", 1},
    {108, "sand: zero friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 8 ****\n"
     "\n"
     "An error was detected in the input data for friction angle.\n"
     "Problem:  Zero was input for the friction angle for a sand when computing \n"
     "          a p-y curve using the Reese et al. criteria.\n"
     "\n"
     "Solution: Check values of soil strength values and revise the input data.\n"},
    {108, "layering correction: zero friction angle of a sand layer", F::kRunMsgThenReport,
     "**** Input Data Error No. 8 ****\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.\n"
     "          Layer = {1}\n"
     "\n"
     "Solution:  Please revise and correct the input data. ",
     {}, 1},
    {109, "sand: batter and slope above the friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 9 ****\n"
     "\n"
     "An error was found in the input data when computing a p-y curve using the \n"
     "Reese sand criteria for layer {1}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater than the \n"
     "          friction angle of the sand because the slope would be unstable.\n"
     "\n"
     "Solution: Set the value for slope angle to be less than the angle of friction.\n"},
    {109, "sand: batter and slope above the friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 9 ****\n"
     "\n"
     "An error was found in the input data when computing a p-y curve using the \n"
     "Reese sand criteria for layer {1}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater than the \n"
     "          friction angle of the sand because the slope would be unstable.\n"
     "\n"
     "Solution: Set the value for slope angle to be less than the angle of friction.\n"
     "\n"
     "In this case, the ground slope angle for layer {1} is {2} degrees \n"
     "and is greater than the sand's friction angle of {3} degrees. \n"
     "\n"
     "The friction angle of this sand must be higher than the ground slope angle.",
     {}, 1},
    {110, "silt: zero friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 10 ****\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
     "\n"
     "Solution:  Please revise and correct the input data. \n"
     "Both cohesion and friction angle must be non-zero for the cemented silt soil."},
    {110, "layering correction: zero friction angle of a silt layer", F::kRunMsgThenReport,
     "**** Input Data Error No. 10 ****\n"
     "\n"
     "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
     "          Layer = {1}\n"
     "\n"
     "Solution:  Please revise and correct the input data. \n"
     "Both cohesion and friction angle must be non-zero for the cemented silt soil.",
     {}, 1},
    {111, "cemented c-phi soil: zero cohesion and friction angle", F::kRunMsgThenReport,
     "**** Input Data Error No. 11 ****\n"
     "\n"
     "An error was detected in the input data when computing a p-y.\n"
     "curve using the criteria for silt for layer {1}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater \n"
     "than the internal friction angle of cohesionless silt.\n"
     "\n"
     "Solution:  Set the value for slope angle to be less than \n"
     "the angle of friction.\n"},
    {112, "soft clay: zero or negative cohesion", F::kRunMsgThenReport,
     "**** Input Data Error No. 12 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "p-y curve using the soft clay criteria.\n"
     "\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n"
     "\n"
     "Solution:  Please check the depth values for soil layering and soil shear \n"
     "strength values and revise the input data.\n",
     "**** Input Data Error No. 12 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "p-y curve using the Matlock soft clay criteria.\n"
     "\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n"
     "\n"
     "Solution:  Please check the depth values for soil layering and soil shear \n"
     "strength values and revise the input data.\n"},
    {113, "stiff clay without free water: zero or negative cohesion", F::kReportThenRunMsg,
     "**** Input Data Error No. 13 ****\n"
     "\n"
     "An error was detected in the input data.\n"
     "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
     "\n"
     "Solution: Please check the values of soil shear strength and revise the input data.\n"},
    {113, "stiff clay with k: zero or negative cohesion", F::kRunMsgThenReport,
     "**** Input Data Error No. 13 ****\n"
     "\n"
     "An error was detected in the input data.\n"
     "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
     "\n"
     "Solution:  Please check the values of soil shear strength and revise \n"
     "the input data.\n",
     {}, 1},
    {114, "stiff clay with free water: zero or negative cohesion", F::kReportThenRunMsg,
     "**** Input Data Error No. 14 ****\n"
     "\n"
     "An error was detected in the input data used to compute p-y curves in \n"
     "stiff clay with free water.\n"
     "\n"
     "Problem:  A zero was input for the cohesion of a stiff clay. \n"
     "\n"
     "Solution:  Check and compare the values of shear strength and revise the \n"
     "input so that the strength values are correct for the soil type specified.\n"},
    {115, "soil layering and unit weights incompatible", F::kRunMsgThenReport,
     "\n"
     "**** Input Data Error No. 15 ****\n"
     "\n"
     "An error was encountered due to an incompatibility between the data \n"
     "defining pile penetration depth and effective unit weights versus depth. \n"
     "\n"
     "Problem:  The value for a pile nodal depth is {1}{2}\n"
     "          The pile penetration depth is below the deepest extent of the input \n"
     "          data for effective unit weight versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for effective unit weight or shorten the length of pile\n"
     "          to be within the range of defined soil layers.\n",
     "\n"
     "**** Input Data Error No. 15 ****\n"
     "\n"
     "An error was encountered due to an incompatibility between the data \n"
     "defining pile penetration depth and effective unit weights versus depth. \n"
     "\n"
     "Problem:  The value for a pile nodal depth is {1}{3}\n"
     "          This depth is below the deepest extent of the input data for\n"
     "          effective unit weight versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for effective unit weight or shorten the length of pile\n"
     "          to be within the range of defined soil layers.\n"},
    {115, "soil layering and unit weights incompatible", F::kRunMsgThenReport,
     "\n"
     "**** Input Data Error No. 15 ****\n"
     "\n"
     "An error was encountered due to an incompatibility between the data \n"
     "defining pile penetration depth and effective unit weights versus depth. \n"
     "\n"
     "          The pile penetration depth is below the deepest extent of the input \n"
     "          data for effective unit weight versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for effective unit weight or shorten the length of pile\n"
     "          to be within the range of defined soil layers.\n",
     "\n"
     "**** Input Data Error No. 15 ****\n"
     "\n"
     "An error was encountered due to an incompatibility between the data \n"
     "defining pile penetration depth and effective unit weights versus depth. \n"
     "\n"
     "          This depth is below the deepest extent of the input data for\n"
     "          effective unit weight versus depth.\n"
     "\n"
     "Solution: Please revise the input data by either extending the maximum\n"
     "          depth for effective unit weight or shorten the length of pile\n"
     "          to be within the range of defined soil layers.\n", 1},
    {116, "weak rock: zero or negative compressive strength", F::kRunMsgThenReport,
     "**** Input Data Error No. 16 ****\n"
     "\n"
     "An error was detected when computing the p-y curve for weak rock.\n"
     "Problem:   The input value for the compressive strength of a weak rock was \n"
     "           input as negative or zero (0).\n"
     "\n"
     "Solution:  Check the depth values for soil layering and soil shear strength \n"
     "           values and correct the input data.\n"},
    {117, "pile properties: number of points", F::kRunMsgThenReport,
     "\n"
     "\n"
     "**** Input Data Error No. 17 ****\n"
     "\n"
     "The number of points to define the pile properties is 2 to 40, not the input value of {1}\n"},
    {117, "pile properties: one point only", F::kRunMsgThenReport,
     "\n"
     "\n"
     "**** Input Data Error No. 17 ****\n"
     "\n"
     "The number of points to define the pile properties is 2 to 40, not the input value of {1}\n"
     "\n"
     "The number of input values for pile diameter = 1 \n"
     "Please add the properties for the tip of the pile.\n",
     {}, 1},
    {118, "soil profile above the pile tip", F::kRunMsgThenReport,
     "**** Input Data Error No. 18 ****\n"
     "\n"
     "Problem: The depth at the bottom of the lowermost soil layer is {1}\n"
     "         This depth is higher than the tip of the pile at {2}.\n"
     "Solution: Increase the depth of the soil profile or shorten the pile length.\n"},
    {119, "unit weights: first point below the ground surface", F::kRunMsgThenReport,
     "**** Input Data Error No. 19 ****\n"
     "\n"
     "The depth of the first point of the data for effective unit\n"
     "is located at {1} below the top of the pile.\n"
     "The ground surface is located at {2}.\n"
     "The first point for the effective unit weight should be located\n"
     "at the same elevation as the ground surface.\n"},
    {120, "soil profile: first depth not at the ground surface", F::kRunMsgThenReport,
     "**** Input Data Error No. 20 ****\n"
     "\n"
     "Problem:  The first depth of the soil profile is located at {1}\n"
     "          below the top of the pile.\n"
     "          The ground surface is elevation is located at {2}.\n"
     "Solution: Correct the input data so that the first depth of the soil profile \n"
     "          data is be located at the same elevation as the ground surface.\n"},
    {121, "p-multipliers: first depth above the ground surface", F::kRunMsgThenReport,
     "**** Input Data Error No. 21 ****\n"
     "\n"
     "Problem:  The depth for the first data for p-multipliers is \n"
     "          located at {1} below the top of the pile.\n"
     "          The ground surface is located at {2}.\n"
     "Solution: Correct the input data so that the first depth for \n"
     "          the p-multiplier data is the same as the elevation as the \n"
     "          ground surface.\n"},
    {122, "cyclic loading: fewer than two cycles", F::kRunMsgThenReport,
     "**** Input Data Error No. 22 ****\n"
     "\n"
     "Loading was specified as cyclic, but the number of cycles of \n"
     "loading was specified as {1} (must range from 2 to 5000).\n"},
    {123, "p-y output depth above the ground surface (non-fatal)", F::kReportThenRunMsgNonFatal,
     "**** Input Data Error No. 23 (This error is non-fatal) ****\n"
     "\n"
     "p-y curves cannot be generated at depth number {1}\n"
     "The specified depth for the generated p-y curve is {2} {4}\n"
     "This depth is above the ground surface for this soil profile.\n"
     "\n"
     "The elevation of the ground surface is {3} {4} below the top of the pile.\n"},
    {125, "empty input file", F::kRunMsg,
     "\n"
     "\n"
     "**** Input Data Error No. 25 ****\n"
     "\n"
     "Size of the input data file is 0 bytes. No analysis could be performed.\n"},
    {127, "pile properties: zero pile diameter", F::kReportThenRunMsg,
     "\n"
     "**** Input Data Error No. 27 ****\n"
     "\n"
     "Problem:  Zero values for one of the following values were entered for \n"
     "          one or more values of pile diameter.\n"
     "\n"
     "Solution: NONE of these values may be zero. Correct the pile property \n"
     "          data in your input data.\n"},
    {128, "cyclic loading: cycles outside 2 to 5000", F::kRunMsgThenReport,
     "\n"
     "\n"
     "**** Input Data Error No. 28 ****\n"
     "\n"
     "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
     "are outside the valid range of 2 to 5,000.\n"
     "\n"
     "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
     "or specify static loading.\n"
     "Number of cycles of loading = {1}\n"
     "\n"},
    {129, "p-y output depth above the ground surface", F::kRunMsgThenReport,
     "**** Input Data Error No. 29 ****\n"
     "\n"
     "Problem:  A depth above the ground surface was specified for the printing \n"
     "          of a p-y curve.\n"
     "\n"
     "Solution: Specify a depth between the ground surface and pile tip.\n",
     "**** Input Data Error No. 29 ****\n"
     "\n"
     "Problem:  A depth above the ground surface was specified for the printing\n"
     "of a p-y curve.\n"
     "\n"
     "Solution:  Specify a depth between the ground surface and pile tip.\n"},
    {130, "p-y output depth below the pile tip", F::kRunMsgThenReport,
     "**** Input Data Error No. 30 ****\n"
     "\n"
     "\n"
     "Problem:  Printing of a p-y curve was specified below the pile tip.\n"
     "\n"
     "\n"
     "Solution:  Specify printing depths only for depths above the pile tip.\n"
     "\n"
     "\n"
     "Input Point {1} at {2} {3} was not printed because it is below the pile tip, at {4} {3}"},
    {131, "soil layering and RQD incompatible", F::kReportThenRunMsg,
     "**** Input Data Error No. 31 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility\n"
     "between the input data defining the embedment of the pile and\n"
     "the maximum depth of the soil shear strength data.\n"
     "\n"
     "Problem:  The value for a pile station depth is {1}\n"
     "This depth is below the deepest extent of the input data for\n"
     "RQD versus depth.\n"
     "\n"
     "Solution:  Revise the input data by either extending the \n"
     "maximum depth for RQD or shorten the pile to correct this \n"
     "problem.\n"},
    {148, "cemented c-phi soil: soil layering and strengths incompatible", F::kRunMsgThenReport,
     "**** Input Data Error No. 48 ****\n"
     "\n"
     "Problem:  A negative or zero value of cohesion was input for Layer {1},\n"
     "          a soil defined as cemented silt.\n"
     "\n"
     "          Layer = {1}, Depth = {2} {3}, c = {4} {5}\n"
     "\n"
     "Solution: Please revise and correct the input data. \n"
     "          Both cohesion and friction angle should be non-zero for cemented silt."},
    {149, "weak rock: RQD outside 0 to 100 percent", F::kRunMsgThenReport,
     "**** Input Data Error No. 49 ****\n"
     "\n"
     "Problem:  The interpolated value of RQD used for p-y curves in weak rock \n"
     "was found to be invalid because it was either less than zero or more than \n"
     "100 percent.\n"
     "\n"
     "Solution:  Check your input data and revise in the data for RQD.\n"
     "\n"
     "The interpolated value of RQD = {1} %\n"},
    {150, "tip resistance curve: first point or order", F::kRunMsgThenReport,
     "**** Input Data Error No. 50 ****\n"
     "\n"
     "Problem:   The input data for {1} resistance at the pile tip appears to be in \n"
     "           error at point {2}.\n"
     "\n"
     "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
     "           increase in {3} and magnitude.",
     "**** Input Data Error No. 50 ****\n"
     "\n"
     "Problem:   The input data for {1} resistance at the pile tip appears to be in \n"
     "           error at point {2}.\n"
     "\n"
     "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
     "           increase in {4} and magnitude."},
    {150, "tip resistance curve: no point", F::kRunMsgThenReport,
     "**** Input Data Error No. 50 ****\n"
     "\n"
     "Problem:   The input data for {1} resistance at the pile tip has no point, \n"
     "           so the curve that is used cannot be read.\n"
     "\n"
     "Solution:  Give the curve at least one point, the first at (0,0), or do not \n"
     "           use it ({2} NO).",
     {}, 1},
    {153, "soil movement: number of lines", F::kRunMsgThenReport,
     "**** Input Data Error No. 53 ****\n"
     "\n"
     "Number of lines specified for soil movement data = {1}\n"
     "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n"},
    {154, "tolerance on convergence", F::kAtRaiseSite, ""},
    {155, "too few pile increments", F::kRunMsgThenReport,
     "**** Input Data Error No. 55 ****\n"
     "\n"
     "Problem:  The number of pile increments is less than 40.\n"
     "\n"
     "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
     "increments."},
    {156, "too many pile increments", F::kRunMsgThenReport,
     "**** Input Data Error No. 56 ****\n"
     "\n"
     "Problem:  The number of pile increments is more than 500.\n"
     "\n"
     "Solution: Limit the number of pile increments to 500 or less."},
    {160, "soil layering: zero depth increment in a layer", F::kReportThenRunMsg,
     "**** Input Data Error No. 60 ****\n"
     "\n"
     "An error was found in the strength of soil input data when interpolating \n"
     "to obtain values of cohesion or uniaxial compressive strength.\n"
     "\n"
     "Problem:  The depth increment between the upper and lower soil depths in a \n"
     "          layer is zero. The depth of computation is {1} {2}\n"
     "\n"
     "Solution: Examine the program output file to find the depth in question\n"
     "          and correct the soil layer depth values. \n"},
    {160, "soil layering: zero depth increment in a layer", F::kReportThenRunMsg,
     "**** Input Data Error No. 60 ****\n"
     "\n"
     "An error was found in the strength of soil input data when interpolating \n"
     "to obtain values of cohesion or uniaxial compressive strength.\n"
     "\n"
     "Problem:  The depth increment between the upper and lower soil depths in a \n"
     "layer is zero. The depth of computation is {1}\n"
     "\n"
     "Solution:  Examine the program output file to find the depth in question\n"
     "and correct the soil layer depth values. \n",
     {}, 1},
    {162, "weak rock: zero or negative rock mass modulus", F::kRunMsgThenReport,
     "**** Input Data Error No. 62 ****\n"
     "\n"
     "Problem:   The input value for compressive strength is less than or equal to zero.\n"
     "\n"
     "Solution:  Check the input values for layer {1}"},
    {163, "weak rock: k_rm zero, negative or above 0.01", F::kRunMsgThenReport,
     "**** Input Data Error No. 63 ****\n"
     "\n"
     "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
     "          or greater than 0.01 at depth = {1} {2}\n"
     "Solution: Check the input values for layer {3}\n"
     "\n"
     "The input data are:\n"
     "\n"
     "   Depth        k_rm   \n"
     "   {2}\n"
     "----------   ----------\n"
     "{4}",
     "**** Input Data Error No. 63 ****\n"
     "\n"
     "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
     "          or greater than 0.01 at depth = {1} {2}"},
    {165, "convergence tolerance below 1E-10 inches", F::kRunMsgThenReport,
     "\n"
     "**** Input Data Error No. 65 ****\n"
     "\n"
     "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
     "The recommended value for convergence tolerance is 0.00001 inches.\n"},
    {166, "convergence tolerance above 0.1 inches", F::kRunMsgThenReport,
     "\n"
     "**** Input Data Error No. 66 ****\n"
     "\n"
     "Input value for convergence tolerance is too large (more than 0.1 inches). \n"
     "The recommended value for convergence tolerance is 0.00001 inches.\n"},
    {167, "convergence tolerance below 2.5E-12 meters", F::kRunMsgThenReport,
     "\n"
     "**** Input Data Error No. 67 ****\n"
     "\n"
     "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"
     "The recommended value for convergence tolerance is 2.54E-7 meters.\n"},
    {168, "convergence tolerance above 2.54E-3 meters", F::kRunMsgThenReport,
     "\n"
     "**** Input Data Error No. 68 ****\n"
     "\n"
     "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
     "The recommended value for convergence tolerance is 2.54E-7 meters.\n"},
    {170, "loess: zero or negative cone tip resistance", F::kReport,
     "\n"
     "\n"
     "**** Input Data Error No. 70 ****\n"
     "\n"
     "Problem: Soil layer {1} is a loess and the input value for the number of cycles of loading = {2}\n"
     "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. \n"
     "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.\n"},
    {171, "soft clay with J: zero or negative cohesion", F::kRunMsgThenReport,
     "**** Input Data Error No. 71 ****\n"
     "\n"
     "An error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "p-y curve using the API soft clay criteria.\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
     "Solution: Please compare the depth values for soil layering and soil shear \n"
     "          strength values and revise the input data.\n"},
    {172, "LRFD: all load factors zero", F::kReport,
     "\n"
     "\n"
     "***** Input Data Error No. 72 *****\n"
     "\n"
     "All input load factors for LRFD analysis are zero.\n"
     "\n"
     "The number of the LRFD load combination in error is {1}\n"
     "\n"},
    {175, "deflection limit zero or negative", F::kReportThenRunMsg,
     "\n"
     "**** Input Data Error No. 75 ****\n"
     "\n"
     "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
     "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
     "meters.\n"},
    {181, "iterations limit outside 30 to 1000", F::kReport,
     "***** Input Data Error No. 81 *****\n"
     "\n"
     "Problem: Input value for iterations limit = {1} and is {2} iteractions\n"
     "Solution:  Correct input value to be between 30 and 1000 iterations.\n"
     "\n"},
    {182, "massive rock: intact and rock mass moduli both zero", F::kReportThenRunMsgStatusOnly,
     "**** Input Data Error No. 82 ****\n"
     "\n"
     "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus \n"
     "          for massive rock properties are both equal to zero.\n"
     "\n"
     "Solution: Correct the input data so that the input data for either Option \n"
     "          1 or 2 input is valid.",
     "**** Input Data Error No. 82 ****\n"
     "\n"
     "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus \n"
     "          for massive rock properties are both equal to zero.\n"
     "\n"
     "Solution: Correct the input data so that the input data for either Option \n"
     "          1 or 2 input is valid."},
    {183, "massive rock: Poisson's ratio outside the layer", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 83 *****\n"
     "\n"
     "The nodal point depth is out-of-range for Poisson's ratio for layer {1}.\n"
     "\n"
     "Top depth of layer         = ,{2}\n"
     "Bottom depth of layer      = ,{3}\n"
     "Nodal point depth of layer = ,{4}\n"
     "Please revise the input data for this layer.\n"},
    {184, "massive rock: Poisson's ratio layer thickness", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 84 *****\n"
     "\n"
     "The depth range for Poisson's ratio is less than or equal to zero for layer {1}.\n"
     "\n"
     "Top depth of layer         = ,{2}\n"
     "Bottom depth of layer      = ,{3}\n"
     "\n"
     "Please revise the input data for this layer.\n"},
    {185, "massive rock: Poisson's ratio zero or negative", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 85 *****\n"
     "\n"
     "The interpolated value for Poisson's ratio is less than or equal to zero for layer {1}.\n"
     "\n"
     "Interpolated value of Poisson's ratio = {2}\n"
     "Please revise the input data for this layer.\n"},
    {186, "massive rock: Poisson's ratio 0.5 or more", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 86 *****\n"
     "\n"
     "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer {1}.\n"
     "\n"
     "Interpolated value of Poisson's ratio = {2}\n"
     "Please revise the input data for this layer.\n"},
    {187, "massive rock: rock mass modulus outside the layer", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 87 *****\n"
     "\n"
     "The nodal point depth is out-of-range for rock mass modulus for layer {1}.\n"
     "\n"
     "Top depth of layer         = ,{2}\n"
     "Bottom depth of layer      = ,{3}\n"
     "Nodal point depth of layer = ,{4}\n"
     "Please revise the input data for this layer.\n"},
    {188, "massive rock: rock mass modulus layer thickness", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 88 *****\n"
     "\n"
     "The depth range for rock mass modulus is less than or equal to zero for layer {1}.\n"
     "\n"
     "Top depth of layer         = ,{2}\n"
     "Bottom depth of layer      = ,{3}\n"
     "\n"
     "Please revise the input data for this layer.\n"},
    {189, "massive rock: negative rock mass modulus", F::kReportThenRunMsgStatusOnly,
     "\n"
     "\n"
     "***** Input Error No. 89 *****\n"
     "\n"
     "The interpolated value for rock mass modulus is less than zero for layer {1}.\n"
     "\n"
     "Interpolated value of rock mass modulus = {2}\n"
     "Please revise the input data for this layer.\n"},
    {190, "a count over the capacity of its table", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Input Data Error No. 90 ****\n"
     "\n"
     "Section {1}: the number of {2} read is {3}.\n"
     "The largest number this program can hold is {4}.\n"},
    {191, "an unreadable number", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Input Data Error No. 91 ****\n"
     "\n"
     "Section {1}: a number could not be read from the line\n"
     "{2}\n"},
    {191, "an unexpected end of file", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Input Data Error No. 91 ****\n"
     "\n"
     "Section {1}: the input file ended before the data of the section were complete\n"
     "(end of file; the input must end with the line \"END\")\n",
     {}, 1},
    {192, "an unrecognised file signature", F::kRunMsgThenReport,
     "**** Input Data Error No. 92 ****\n"
     "\n"
     "The input file does not begin with a recognised file signature. No analysis was performed."},
    {193, "a value outside its table or dividing by zero", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Input Data Error No. 93 ****\n"
     "\n"
     "Section {1}: the value {2} is not allowed for {3}.\n"
     "Please correct the input data.\n"},
    {193, "a section type that is not supported", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Input Data Error No. 93 ****\n"
     "\n"
     "Micropile sections are not supported.\n"
     "Section {1} is of section type {2}.\n",
     {}, 1},
    {194, "LRFD: number of load combinations", F::kReport,
     "\n"
     "\n"
     "***** Input Data Error No. 94 *****\n"
     "\n"
     "Number of LRFD load combinations outside of the valid range of 1 to 100.\n"
     "\n"
     "Number of LRFD load combinations input is {1}\n"
     "\n"},
    {195, "LRFD: number of distributed load points", F::kReport,
     "\n"
     "\n"
     "***** Input Data Error No. 95 *****\n"
     "\n"
     "Number of distributed load points for LRFD load number {1} is outside of the valid range of 0 or 2 to 100.\n"
     "\n"
     "The input number of distributed load points is {2}\n"
     "\n"},
    {195, "section option line not recognised", F::kReport,
     "\n"
     "INPUT ERROR - Unrecognized command for {1} option",
     {}, 1},
    {195, "strand lines out of order", F::kReport,
     "INPUT ERROR - Input lines out-of-order for strand no. {1}",
     {}, 2},
    {195, "strand positioning not recognised", F::kReport,
     "INPUT ERROR - Unrecognized command for prestressing strand positioning option\n",
     {}, 3},
    {196, "LRFD: distributed load points out of order", F::kReport,
     "\n"
     "\n"
     "***** Input Data Error No. 96 *****\n"
     "\n"
     "Input appears to be out-of-order for LRFD distributed load {1}\n"
     "\n"
     "Input distributed load point is {2}\n"
     " and the expected point number is {3}\n"
     "\n"},
    {197, "LRFD: loads out of order", F::kReport,
     "\n"
     "\n"
     "***** Input Data Error No. 97 *****\n"
     "\n"
     "Input appears to be out-of-order for LRFD loading\n"
     "\n"
     "Input load number is {1} and the expected load number is {2}\n"
     "\n"},
    {198, "LRFD: number of loads", F::kReport,
     "\n"
     "\n"
     "***** Input Data Error No. 98 *****\n"
     "\n"
     "Number of LRFD loads specified is {1}\n"
     "This is outside of the valid range to 1 to 100\n"
     "\n"},
    {199, "unrecognised or out-of-order input line", F::kReportThenRunMsg,
     "\n"
     "\n"
     "***** Input Error No. 99 *****\n"
     "\n"
     "The following line is unrecognized or is out-of-order\n"
     "\n"
     "{1}\n"
     "\n"},
    {199, "section data out of order", F::kReportThenRunMsg,
     "\n"
     "\n"
     "***** Input Error No. 99 *****\n"
     "\n"
     "The input line was unrecognized or is out-of-order\n"
     "\n",
     {}, 1},
    // ---- Runtime Errors -------------------------------------------------------
    {202, "NAMES.DAT unreadable", F::kRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 2 ****\n"
     "\n"
     "Contents of file NAMES.DAT is corrupted."},
    {203, "input file name corrupted", F::kRunMsg,
     "\n\n**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted."},
    {204, "report file name corrupted", F::kRunMsg,
     "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted."},
    {205, "plot file name corrupted", F::kRunMsg,
     "\n\n**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted."},
    {206, "message file name corrupted", F::kRunMsg,
     "\n\n**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted"},
    {209, "deflection above the iteration limit", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 9 ****\n"
     "\n"
     "An error in the analysis was detected by the program. \n"
     "\n"
     "Problem:  The computed deflection is larger than the specified deflection iteration limit.\n"
     "\n"
     "          The computed deflection of the pile head is {1} {3}\n"
     "          The specified deflection iteration limit is    {2} {3}\n"
     "          This error may be due to overloading the pile or bad input data.\n"
     "\n"
     "Solution: Please check input values for pile loading and soil properties for accuracy \n"
     "          and/or increase the diameter and/or length of the pile if necessary.\n",
     "\n"
     "\n"
     "**** Runtime Error No. 9 ****\n"
     "\n"
     "An error in the analysis was detected by the program. \n"
     "\n"
     "Problem:  The computed deflection is larger than the specified deflection iteration limit.\n"
     "\n"
     "          The computed deflection of the pile head is {1} {3}\n"
     "          The specified deflection iteration limit is    {2} {3}\n"
     "          This error may be due to overloading the pile or bad input data.\n"
     "\n"
     "Solution: Please check input values for pile loading and soil properties for accuracy \n"
     "\n"
     "          and/or increase the diameter and/or length of the pile if necessary.\n"},
    {210,
     "case without a solution: no convergence, a plastic set that does not settle, an answer "
     "outside small slopes, or past the buckling load",
     F::kAtRaiseSite, ""},
    {211, "solver: small pivot", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 11 ****\n"
     "\n"
     "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
     "          Node number = {1}\n"
     "          Pivot value = {2}\n"
     "\n"
     "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
     "          Reduce the load on the pile and repeat the analysis.\n"
     "          You may also consider increasing pile diameter or pile length.\n"
     "\n",
     "\n"
     "\n"
     "**** Runtime Error No. 11 ****\n"
     "\n"
     "Problem:  Solution failed due to small pivot value.\n"
     "          Node number = {1}\n"
     "          Pivot value = {3}\n"
     "\n"
     "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
     "          Reduce the load on the pile and repeat the analysis.\n"
     "          You may also consider increasing pile diameter or pile length.\n"
     "\n"},
    {211, "solver: nothing holds the pile", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 11 ****\n"
     "\n"
     "Problem:  Solution failed because nothing holds the pile: no node has a soil\n"
     "          modulus above zero, and the pile-head condition leaves the pile head\n"
     "          free to deflect or to rotate, so the equations of the pile have no\n"
     "          solution. Tip shear and tip moment curves do not hold the pile: they\n"
     "          act only as loads from the previous iteration.\n"
     "\n"
     "Solution: Check the soil layers and their p-y curves along the pile, or\n"
     "          restrain the pile head.\n"
     "\n",
     "", 1},
    {213, "API sand default k in generic units", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 13 ****\n"
     "\n"
     "Problem:  Generic units have been selected for use in computations in      \n"
     "combination with default values of k for a layer classified as API sand    \n"
     "criteria. This combination of data cannot be used because Tavro cannot     \n"
     "compute default values of subgrade modulus in generic units.               \n"
     "\n"
     "Solution:  You must select either US customary for SI units for the        \n"
     "units of computation to use a default value for subgrade subgrade modulus  \n"
     "for the API sand criteria or enter an appropriate proper value by entering \n"
     "a non-zero for k.\n"},
    {214, "prestressing: negative concrete area", F::kReport,
     "**** Runtime Error No. 14 ****\n"
     "\n"
     "An error occurred in the computation of stresses due to prestressing.\n"
     "The computed area of concrete in the section is less than 0.0.\n"
     "The computed value is {1}"},
    {215, "prestressing: negative steel area", F::kReport,
     "**** Runtime Error No. 15 ****\n"
     "\n"
     "An error occurred in the computation of stresses due to prestressing.\n"
     "The computed area of steel in the section is less than 0.0.\n"
     "The computed value is {1}"},
    {216, "neutral axis not found", F::kAtRaiseSite, ""},
    {217, "file names blank or the same", F::kStandardError,
     "**** Runtime Error No. 17 ****\n"
     "\n"
     "{1}"},
    {220, "weak rock: layer top and bottom at one depth", F::kReportThenRunMsg,
     "**** Runtime Error No. 20 ****\n"
     "\n"
     "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
     "Solution: Correct the input data for elevations defining weak rock layer.\n"},
    {222, "weak rock: zero or negative k_rm", F::kReportThenRunMsg,
     "**** Runtime Error No. 22 ****\n"
     "\n"
     "An error was detected when computing the p-y curve for weak rock. \n"
     "Problem:  The input value for k_rm is less than or equal to zero. \n"
     "Solution: Check the input values for weak rock properties in soil layer {1}\n"},
    {223, "cemented c-phi soil: ground slope above the friction angle", F::kRunMsgThenReport,
     "**** Runtime Error No. 23 ****\n"
     "\n"
     "A runtime error occurred due to the input ground slope angle being greater \n"
     "than the angle of friction for cemented silt for layer {1}.\n"
     "\n"
     "Problem:  The angle of the ground slope can not be greater than the angle of \n"
     "          friction for cemented silt.\n"
     "\n"
     "Solution: Set the value for slope angle to be less than the angle of friction \n"
     "          or convert the layer into an equivalent strength clay layer.\n"},
    {224, "moment-curvature: thrust above the compression capacity", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 24 ****\n"
     "\n"
     "Problem:  The axial thrust load for load case no. {1} exceeds the axial structural capacity in compression.\n"
     "          Axial thrust load                  = {2} {4}\n"
     "          Nominal axial compressive capacity = {3} {4}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"},
    {225, "moment-curvature: thrust above the tension capacity", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 25 ****\n"
     "\n"
     "Problem:  The axial thrust load for load case no. {1} exceeds the axial structural capacity in tension.\n"
     "          Axial thrust load              = {2} {4}\n"
     "          Nominal axial tensile capacity = {3} {4}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"},
    {226, "moment-curvature: thrust above the compression capacity", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 26 ****\n"
     "\n"
     "Problem:  The axial thrust loading for LRFD load case no. {1} exceeds the nominal axial compression capacity.\n"
     "          Factored axial thrust loading      = {2} {4}\n"
     "          Nominal axial compression capacity = {3} {4}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"},
    {227, "moment-curvature: thrust above the tension capacity", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 27 ****\n"
     "\n"
     "Problem:  The axial thrust load for LRFD load case no. {1} exceeds the nominal axial tension capacity.\n"
     "          Factored axial thrust load     = {2} {4}\n"
     "          Nominal axial tensile capacity = {3} {4}\n"
     "\n"
     "Solution: Change the properties of the section to increase the axial structural capacity.\n"},
    {228, "case not solved: top deflection not-a-number", F::kReport,
     "**** Runtime Error No. 28 ****\n"
     "\n"
     "An error has occured when computing pile-top deflection.\n"
     "Top deflection is Not-A-Number after iteration {1}"},
    {228, "case not solved: change in deflection not-a-number", F::kReport,
     "**** Runtime Error No. 28 ****\n"
     "\n"
     "An error has occured when computing maximum change in deflections.\n"
     "Maximum change in deflection is Not-A-Number after iteration {1}",
     {}, 1},
    {228, "pushover step not-a-number", F::kReport,
     "\n"
     "\n"
     "**** Runtime Error No. 28 ****\n"
     "\n"
     "An error has occured during pushover analysis.\n"
     "Either top deflection or maximum change in deflection is not-a-number \n"
     "after iteration {1} for pushover analysis.\n"
     "\n"
     "The pushover analysis step is {2}",
     {}, 2},
    {228, "stiffness matrix case not-a-number", F::kReport,
     "**** Runtime Error No. 28 ****\n"
     "\n"
     "An error has occured in computing pile-head stiffness matrix.\n"
     "Either top deflection or the maximum change in deflection is not-a-number \n"
     "after iteration {1} in the pile-head stiffness computations.",
     {}, 3},
    {228, "case not solved: a value of the accepted answer not-a-number", F::kReport,
     "**** Runtime Error No. 28 ****\n"
     "\n"
     "An error has occured when computing the pile response from the deflections.\n"
     "{2} is Not-A-Number after iteration {1}",
     {}, 4},
    {230, "soil strength: no rule for the pair of soil classes", F::kReport,
     "\n"
     "\n"
     " ***** Runtime Error No. 30 *****\n"
     "\n"
     "Error in fn_c, please report by email to the program's technical support\n"
     "\n"
     "X depth value for f(c) = {1} inches = {2} ft\n"
     "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)\n"
     "Soil type above        = {3}\n"
     "Soil type below        = {4}\n"
     "cohesionless           = 2\n"
     "cohesive               = 1\n"
     "JBOT index             = {5} = index number of strength value below depth in question\n"
     "At tip condition       = {6}, T = true, F = false\n"
     "i_SoilLayer_py_Type(JBOT/2)   = {7}\n"
     "i_SoilLayer_py_Type(JBOT/2+1) = {8}"},
    {230, "rock strength: no rule for the pair of soil classes", F::kReport,
     "\n"
     "\n"
     " ***** Runtime Error No. 30 *****\n"
     "\n"
     " Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to the program's technical support\n"
     "\n"
     " X value for f(qu) = {1}\n"
     " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
     " Soil type above        = {2}\n"
     " Soil type below        = {3}\n"
     " cohesionless           = 2\n"
     " cohesive               = 1\n"
     " JBOT index             = {4} = index number of strength value below depth in question\n"
     " At tip condition       = {5}, T = true, F = false\n"
     " i_SoilLayer_py_Type(JBOT/2)          = {6}\n"
     " i_SoilLayer_py_Type(JBOT/2+1)        = {7}",
     {}, 1},
    {231, "sand: soil modulus not-a-number", F::kReport,
     "**** Runtime Error No. 31 ****\n"
     "\n"
     "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
     "node number {1}. Depth of node below pile head = {2} {3}\n"
     "\n"
     "This problem is usually due to a required soil property being left equal to zero \n"
     "or the combined effect of pile batter and ground slope exceeding the friction \n"
     "angle of one of the sand layers.\n"},
    {231, "sand: soil modulus not-a-number", F::kReport,
     "**** Runtime Error No. 31 ****\n"
     "\n"
     "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
     "node number {1}. Depth of node below pile head = {2} {3}\n"
     "\n"
     "This problem is usually due to a required soil property being left equal to zero \n"
     "or the combined effect of pile batter and ground slope exceeding the friction \n"
     "angle of one of the sand layers.\n"
     "\n"
     "In this case, for layer {4} the ground slope angle is {5} degrees \n"
     "and is greater than the friction angle of {6} degrees. \n"
     "\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.",
     {}, 1},
    {232, "sand: small-deflection modulus not-a-number", F::kReport,
     "**** Runtime Error No. 32 ****\n"
     "\n"
     "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
     "node number {1}. Nodal depth below pile head = {2} {3}\n"
     "\n"
     "This problem is usually due to a required soil property being left equal to zero \n"
     "or the combined effect of pile batter and ground slope exceeding the friction \n"
     "angle of one of the sand layers.\n"},
    {232, "sand: small-deflection modulus not-a-number", F::kReport,
     "**** Runtime Error No. 32 ****\n"
     "\n"
     "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
     "node number {1}. Nodal depth below pile head = {2} {3}\n"
     "\n"
     "This problem is usually due to a required soil property being left equal to zero \n"
     "or the combined effect of pile batter and ground slope exceeding the friction \n"
     "angle of one of the sand layers.\n"
     "\n"
     "In this case, for layer {4} the ground slope angle is {5} degrees \n"
     "and is greater than the friction angle of {6} degrees. \n"
     "\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.",
     {}, 1},
    {233, "soft clay: default modulus not-a-number", F::kReport,
     "**** Runtime Error No. 33 ****\n"
     "\n"
     "The default value of soil modulus computed in soft clay is not-a-number for node number {1}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {234, "soft clay: computed modulus not-a-number", F::kReport,
     "**** Runtime Error No. 34 ****\n"
     "\n"
     "The computed value of soil modulus computed in soft clay is not-a-number for node number {1}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {235, "API soft clay: default modulus not-a-number", F::kReport,
     "**** Runtime Error No. 35 ****\n"
     "\n"
     "The default value of soil modulus computed in API soft clay is not-a-number for node number {1}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {236, "API soft clay: computed modulus not-a-number", F::kReport,
     "**** Runtime Error No 36. ****\n"
     "\n"
     "The computed value of soil modulus computed in API soft clay is not-a-number for node number {1}\n"
     "\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {237, "soft clay: default strain factor in generic units", F::kAtRaiseSite, ""},
    {238, "soft clay with J: default strain factor in generic units", F::kAtRaiseSite, ""},
    {239, "bar layout: bar larger than the section", F::kReport,
     "**** Runtime Error No. 39 ****\n"
     "\n"
     "Problem:  Input value for rebar diameter is greater than pile {1}.\n"
     "Solution: Correct the pile geometry data.\n"},
    {240, "bar layout: negative section dimension", F::kReport,
     "**** Runtime Error No. 40 ****\n"
     "\n"
     "Problem:  Input pile {1} is less than zero.\n"
     "Solution: Correct the pile geometry data.\n"},
    {241, "bar layout: negative cover", F::kReport,
     "**** Runtime Error No. 41 ****\n"
     "\n"
     "Problem:  Clear cover over rebar is less than zero.\n"
     "Solution: Correct pile geometry data.\n"},
    {242, "bar layout: number of bundles out of range", F::kReport,
     "**** Runtime Error No. 42 ****\n"
     "\n"
     "Problem:  Number of bar bundles is less than zero or greater than 300.\n"
     "Solution: Correct pile geometry data.\n"},
    {243, "bar layout: number of bars per bundle out of range", F::kReport,
     "**** Runtime Error No. 43 ****\n"
     "\n"
     "Problem:  Number of bars per bundle is less than zero or greater than 3.\n"
     "Solution: Correct pile geometry data.\n"},
    {244, "bar layout: no room for the bars", F::kReport,
     "**** RUNTIME ERROR NO. 44 ****\n"
     "\n"
     "Problem:  Computed {1} of rebar {2} is less than or equal to zero.\n"
     "Solution: Correct pile geometry data.\n"},
    {245, "pile-head stiffness matrix not formed", F::kReport,
     "\n"
     "\n"
     "\n"
     "A computational error occurred when computing the pile-head stiffness matrix\n"
     "\n"
     "The pile-head stiffness matrix cannot be formed because load case 1 has no solution\n"
     "or no pile-head deflection or rotation.\n"},
    {245, "stiffness matrix case over the iterations limit", F::kReport,
     "\n"
     "\n"
     "\n"
     "A computational error occurred when computing the pile-head stiffness matrix\n"
     "\n"
     "Loading step = {1}\n"
     "Iteration Count = {2}\n"
     "\n"
     "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the analysis.",
     {}, 1},
    {245, "stiffness matrix case over the deflection limit", F::kReport,
     "\n"
     "\n"
     "\n"
     "A computational error occurred when computing the pile-head stiffness matrix\n"
     "\n"
     "Loading step = {1}\n"
     "Iteration Count = {2}\n"
     "\n"
     "Shear Force = {3}\n"
     "Moment      = {4}\n",
     {}, 2},
    // The lines of a case whose plastic set does not settle or whose only
    // answer lies outside small slopes, {3}, in place of the iterations text.
    {245, "stiffness matrix case without a solution of its own end", F::kReport,
     "\n"
     "\n"
     "\n"
     "A computational error occurred when computing the pile-head stiffness matrix\n"
     "\n"
     "Loading step = {1}\n"
     "Iteration Count = {2}\n"
     "\n"
     "{3}\n",
     {}, 3},
    {246, "cemented c-phi soil: modulus not-a-number", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 46 ****\n"
     "\n"
     "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
     "Solution: Check the input data for the cemented c-phi soil layers.\n"},
    {247, "buckling analysis without a point", F::kReport,
     "\n"
     "\n"
     "**** Runtime Error No. 47 ****\n"
     "\n"
     "Problem: No computations for pile buckling were successful.\n"
     "         This may be due to either no pile-head loading being specified or \n"
     "         by specifi"  // the message's own wording, printed as one line
     "cation of pile-head loading that is too high to obtain \n"
     "         a solution.\n"
     "Solution: Please revise the input data for control of pile buckling analyses.\n"},
    {248, "pushover: iterations limit below 1000", F::kReport,
     "\n"
     "\n"
     "\n"
     "**** Runtime Error No. 48 ****\n"
     "\n"
     "The limit on iterations has been reached in computing pile pushover analysis. \n"
     "Please increase the maximum number of iterations to 1000 in the Program Options \n"
     "and Settings and repeat the analysis.\n"},
    {248, "pushover: 1000 iterations reached", F::kReport,
     "\n"
     "\n"
     "\n"
     "**** Runtime Error No. 48 ****\n"
     "\n"
     "The limit of 1000 iterations has been reached. Please increase the convergence\n"
     "tolerance in the Program Options and Settings and repeat the analysis.\n",
     {}, 1},
    // As the stiffness matrix's, the lines {1}.
    {248, "pushover step without a solution of its own end", F::kReport,
     "\n"
     "\n"
     "\n"
     "**** Runtime Error No. 48 ****\n"
     "\n"
     "{1}\n",
     {}, 2},
    {249, "buckling analysis: minimum thrust above the compression capacity", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 49 ****\n"
     "\n"
     "Problem:  The input value for minimum compresion load for buckling analysis "
     "exceeds the axial structural capacity in compression.\n"
     "          Minimum Compression Load, Buckling = {2} {4}\n"
     "          Nominal axial compressive capacity = {3} {4}\n"
     "\n"
     "Solution: Enter a value smaller than the structural capacity or change the properties of "
     "the section to increase the axial structural capacity.\n"},
    {250, "buckling analysis: maximum thrust above the compression capacity", F::kReportThenRunMsg,
     "\n"
     "\n"
     "**** Runtime Error No. 50 ****\n"
     "\n"
     "Problem:  The input value for maximum compresion load for buckling analysis "
     "exceeds the axial structural capacity in compression.\n"
     "          Maximum Compression Load, Buckling = {2} {4}\n"
     "          Nominal axial compressive capacity = {3} {4}\n"
     "\n"
     "Solution: Enter a value smaller than the structural capacity or change the properties of "
     "the section to increase the axial structural capacity.\n"},
    // ---- Internal error -------------------------------------------------------
    {kInternalErrorStatus, "internal fault", F::kAtRaiseSite, ""},
};

// Puts the caller's values into the places written {1} to {9}: {1} takes the first value, {2} the
// second. Places may come in any order and may repeat, as {1} does in block 148. Values are taken
// by position, not by use: blocks 249 and 250 print {2}, {3} and {4} but not {1}, so their caller
// must still pass a first value to keep the rest in step. Values that no place asks for are
// ignored.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  // Built as a new string because the catalogue text is constant and shared by later raises of the
  // same number.
  std::string out;
  // Walks the template by index rather than by character, because a match has to look two
  // characters ahead and then skip them. An empty template, as the entries written at the raise
  // site have, gives an empty string without entering the loop.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A place is exactly three characters: an opening brace, one digit from 1 to 9 and a closing
    // brace. The bounds test comes before the two look-ahead reads, so a brace in the last two
    // characters is not read past the end. It is written as i + 2 < size because size - 2 would
    // wrap round for a text shorter than two characters. {0} and {12} do not match and are printed
    // as they stand, so a block can show at most nine different values.
    if (c == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
        text[i + 1] <= '9') {
      // Turns the digit into a zero-based index: '1' gives 0 and '4' gives 3. The test above has
      // already limited the digit to 1 to 9, so the subtraction cannot go below zero before the
      // cast to an unsigned type.
      const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
      // A place with no value is dropped from the output without a message. For example, block 104
      // raised with two values prints both in the report text, which uses {1}{2}, but only the
      // first in the message text, which uses {1}{3}. When a block gains a place, its raise sites
      // must pass the extra value too. An initializer_list has no index operator, hence the access
      // through begin().
      if (k < values.size()) out += values.begin()[k];
      // Passes over the digit and the closing brace; the loop's own increment passes over the
      // opening one. In "Layer = {1}" the match is at index 8, this makes it 10, and the loop
      // continues at 11, the end of the text. The value just appended is not scanned again, so a
      // value read from the input file that happens to contain {2} is printed unchanged.
      i += 2;
      continue;
    }
    // Anything that is not part of a place is copied byte by byte, line ends included. Write_Text
    // relies on those line ends later to split the block, so a value that contains a line end also
    // starts a new output line.
    out += c;
  }
  return out;
}

// Sends a block to an output one line at a time, since the catalogue keeps a whole block as one
// string with line ends inside it. A text with n line ends gives n + 1 calls of Line. Block 202
// has four line ends and so gives five: two empty lines, the heading, another empty line and the
// sentence about NAMES.DAT.
void Write_Text(TextOut& f, std::string_view text) {
  // Index of the first character of the line not yet written. It is at most the length of the
  // text, also after a line end that is the last character, so the substr below stays within its
  // allowed range.
  std::size_t start = 0;
  // Has no condition of its own because the last piece must be written before the loop can end;
  // the exit is the return after the write. An empty text therefore still gives one empty line,
  // which is why Raise_Error does not call this for entries that are written at the raise site.
  for (;;) {
    // Looks for the end of the current line from start on. When start equals the length, after a
    // closing line end, the search finds nothing and the remaining piece is the empty string.
    const std::size_t end = text.find('\n', start);
    // The line end itself is left out of the piece. When there is none, the count must be npos and
    // not end - start, so that the rest of the text is taken. The piece is a view into the
    // caller's text, without a copy, so that text has to stay alive during the call; the filled
    // strings in Raise_Error do.
    f.Line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // Tested after the write, so that the part behind the last line end is not lost. A block whose
    // text ends with a line end gets one more empty line here, and one without it does not. Adding
    // or removing the final line end of a catalogue entry therefore changes the spacing below the
    // block.
    if (end == std::string_view::npos) return;
    // Steps over the line end. Two line ends in a row leave start on the second one, which gives
    // an empty piece and so keeps the blank lines of the block.
    start = end + 1;
  }
}

// Output for the entries that go to standard error, such as 217 for file names that are blank or
// the same. It touches neither Report() nor RunMsg(), so it does not depend on either file being
// open.
void Write_Standard_Error(std::string_view text) {
  // Written by length because a string_view need not end with a null character, which the text
  // functions of cstdio would need. The whole block goes out in one call, with the line ends it
  // contains, rather than through Write_Text, which needs a TextOut.
  std::fwrite(text.data(), 1, text.size(), stderr);
  // Ends the last line. Block 217 closes with {1} and no line end, so without this the next output
  // on standard error would continue on the same line.
  std::fputc('\n', stderr);
}

// A raise of a number the catalogue does not hold is a fault of the code.
void Missing_Entry(int status, int variant = 0) {
  // Names the number that was asked for, so that the faulty raise can be found from the message.
  // Status 300 with variant 2 gives "error status 300 variant 2 has no catalogue entry".
  std::string what = "error status " + std::to_string(status);
  // Variant 0 is the ordinary entry of a number and is left out of the message. A variant in the
  // message can mean that the status itself is known and that just this wording of it is absent
  // from the table.
  if (variant != 0) what += " variant " + std::to_string(variant);
  // Hands the fault on as an internal error. The callers return straight after this, so they write
  // no block for the unknown number and do not record it under its own status.
  Internal_Error(what + " has no catalogue entry");
}

}  // namespace

// Finds an entry by status and variant, or gives nullptr, which callers must test before use. The
// variant tells apart several wordings of one number: 228 has variants 0 to 4, for instance a top
// deflection that is not a number (0) and a pushover step (2). The pointer leads into the constant
// table, which lasts for the whole run, so it may be kept and must not be freed.
const ErrorEntry* Find_Error(int status, int variant) {
  // A plain scan from the top of the table. It does not rely on the entries being sorted, so a new
  // entry may stand anywhere, though the table runs in rising order of status for the reader.
  for (const ErrorEntry& e : kErrors) {
    // Both numbers must match. The pairs in the table are distinct; if a new entry repeated a
    // pair, the first would be returned and the later one could not be reached, so a second
    // wording of a status needs a variant of its own. The address is taken from a reference to the
    // element, not from a copy, which makes it valid after the return.
    if (e.status == status && e.variant == variant) return &e;
  }
  // Not reported here, because the callers differ: the raising functions treat it as a fault of
  // the code through Missing_Entry, while Error_Block_Text answers with an empty string.
  return nullptr;
}

// Gives read access to the whole table in its own order, for code that has to go through the
// entries instead of asking for one. The span refers to the constant array without copying it and
// stays valid for the whole run. Its elements include the entries without text, and a status with
// variants appears once for each of them.
std::span<const ErrorEntry> Error_Catalogue() { return kErrors; }

// Forms the code recorded with an error: a prefix for the group and the number within it, padded
// to five digits. Status 101 gives INP00001, 199 gives INP00099 and 211 gives RUN00011, the code
// that Report_Small_Pivot is described as recording. The variant plays no part, so all wordings of
// one number share one code. The status is not checked against the table.
std::string Error_Code_Text(int status) {
  // Large enough for the three letters of the prefix, five digits and the closing null, nine
  // characters in all. A remainder of a division by 100 cannot need more than the five places.
  char buf[16];
  // Statuses 100 to 199 are input data errors; whatever lies outside that range gets RUN, the
  // internal error included. The prefix is what keeps 111 and 211 apart, since both leave the
  // number 11 (INP00011 and RUN00011).
  const char* prefix = status >= 100 && status < 200 ? "INP" : "RUN";
  // The hundreds digit only names the group and is dropped: 250 becomes 50, which is also the
  // number printed in the heading of that block. The internal error keeps its whole status, so 999
  // gives RUN00999 and not RUN00099. A new runtime error should take a status from 200 to 299,
  // because 311 would also give RUN00011.
  const int n = status == kInternalErrorStatus ? status : status % 100;
  // Pads with zeros to five places, which gives all codes of the catalogue the same length of
  // eight characters. The size argument keeps the write within the buffer whatever the number.
  std::snprintf(buf, sizeof buf, "%s%05d", prefix, n);
  // The characters are copied into the returned string, so the local buffer does not outlive its
  // use.
  return buf;
}

// Gives the filled text of an entry without writing or recording anything, for a caller that
// places the block itself. It takes the report wording; a separate wording for the message file,
// such as the one of block 112, cannot be obtained here. Values follow the same positions as in
// Raise_Error.
std::string Error_Block_Text(int status, std::initializer_list<std::string_view> values,
                             int variant) {
  // Status and variant are both passed on, so the caller must ask for the same variant that it
  // would raise. Asking for variant 0 of status 195 gives the text about distributed load points,
  // not the one about strand lines.
  const ErrorEntry* e = Find_Error(status, variant);
  // An empty result stands for two cases: no such entry, or an entry whose message is composed at
  // the raise site, such as 154 or 210. Unlike the raising functions, this one does not report an
  // unknown number, so a caller that must tell the two apart has to ask Find_Error. The null test
  // has to come first, because the second test reads the entry.
  if (e == nullptr || e->files == F::kAtRaiseSite) return {};
  // Line ends stay inside the returned string. A caller that sends it to a TextOut has to split
  // it, as Write_Text does here for the raised blocks.
  return Fill(e->text, values);
}

// Records a numbered error without writing its text, for a block that the caller has already
// written or will write itself. The recorded code and status are the same as after Raise_Error.
// The files named in the entry are not looked at, so calling this for an entry with text leaves
// that text unprinted.
void Record_Numbered_Error(int status) {
  // The lookup serves as a check only; nothing is read from the entry. It is made by status alone,
  // which suffices because each status in the table has an entry of variant 0.
  if (Find_Error(status) == nullptr) {
    // A mistyped number is reported as an internal fault here, rather than recorded as a code that
    // no message explains.
    Missing_Entry(status);
    return;
  }
  // The code text is derived from the status and not passed in, so the two cannot disagree.
  Record_Error(Error_Code_Text(status), status);
}

// Raises a numbered error: finds the entry, fills its text, writes it to the outputs the entry
// names and records the code and status. The values are views that are read during the call and
// not kept, so strings made in the argument list are good enough. Callers continue after it and
// must leave their own work themselves: Curve_Fault returns 0.0 after its raise, and
// Update_Nodal_EI then tests Failed() before it uses the stiffness.
void Raise_Error(int status, std::initializer_list<std::string_view> values, int variant) {
  // The entry decides the outputs as well as the words, so two variants of one status may differ
  // in both. Status 195 uses this for four unrelated input errors that share one code.
  const ErrorEntry* e = Find_Error(status, variant);
  // Tested before the entry is used below. A known status with an unknown variant also ends here;
  // there is no falling back to variant 0, whose text might describe another problem.
  if (e == nullptr) {
    Missing_Entry(status, variant);
    return;
  }
  // Both texts are filled before the first write, from the same list of values. Where the two
  // wordings need different forms of a number, they use different places: block 211 prints its
  // pivot from {2} in the report and from {3} in the message file, so its raise has to pass three
  // values.
  const std::string text = Fill(e->text, values);
  // An entry with no separate message wording uses the report text in both files. The test is on
  // the template and not on the filled result, so an entry cannot ask for an empty block in the
  // message file by leaving msg_text empty, whether that is written as {} or as "".
  const std::string msg = e->msg_text.empty() ? text : Fill(e->msg_text, values);
  // Each case that ends with break goes on to Record_Error below; the two that return do not.
  // There is no default case: a new ErrorFiles value without a case of its own would write nothing
  // and still be recorded.
  switch (e->files) {
    // The caller writes the message, because its wording depends on more than a few values. Only
    // the recording is left to do here. Curve_Fault works this way: it writes its own line to both
    // files and then raises the internal error.
    case F::kAtRaiseSite: break;
    // The full report text goes out first, then the wording for the message file. The two differ
    // only where the entry has a second text, as 209 has; otherwise both files receive the same
    // block.
    case F::kReportThenRunMsg:
      Write_Text(Report(), text);
      Write_Text(RunMsg(), msg);
      break;
    // Same texts as the case above in the opposite order. The text still belongs to the report and
    // msg to the message file; only the order of writing changes, so the arguments must not be
    // swapped along with the lines.
    case F::kRunMsgThenReport:
      Write_Text(RunMsg(), msg);
      Write_Text(Report(), text);
      break;
    // Nothing goes to the message file, so a second wording in such an entry would be filled above
    // and then not used. None of the entries with this value has one.
    case F::kReport: Write_Text(Report(), text); break;
    // Writes msg and not text, so a separate wording would be honoured here. The entries with this
    // value (125 and 202 to 206) have none, and the fallback above makes msg equal to their text.
    case F::kRunMsg: Write_Text(RunMsg(), msg); break;
    // These two kinds write like kReportThenRunMsg but leave by their own return, so Record_Error
    // is not called and no code such as INP00082 is recorded for them. They share the writes and
    // differ only in what happens to the status afterwards.
    case F::kReportThenRunMsgStatusOnly:
    case F::kReportThenRunMsgNonFatal:
      Write_Text(Report(), text);
      Write_Text(RunMsg(), msg);
      // The massive rock errors, 182 to 189, set the status directly, which replaces any status
      // set before. The non-fatal block 123, for an output depth above the ground surface, leaves
      // the status as it was, so that the run can go on after the message.
      if (e->files == F::kReportThenRunMsgStatusOnly) RunState.ErrorStatus = status;
      // Must stay a return. With a break, block 123 would be recorded like the other errors
      // although its heading calls it non-fatal, and the massive rock errors would gain a recorded
      // code.
      return;
    // Writes the report wording and then goes on to the recording, like the kinds that write to
    // the files. An entry of this kind has no use for a second wording.
    case F::kStandardError: Write_Standard_Error(text); break;
  }
  // Common end of the kinds that leave the switch by break. It comes after the writes, so the
  // block is already in its files when the error is recorded, and it also serves the entries that
  // write nothing here. The variant is not recorded: variants 0 and 1 of status 101 both leave
  // INP00001.
  Record_Error(Error_Code_Text(status), status);
}

// Sets the error status without a message and without a recorded code. It differs from
// Record_Numbered_Error, which passes the code and status to Record_Error, in that just the status
// in RunState changes. Code that later looks for the text of this error will find only the number.
void Raise_Silent_Error(int status) {
  // The status still has to be in the table even though none of its text is used, so that a number
  // that reaches RunState can be explained from the catalogue.
  if (Find_Error(status) == nullptr) {
    Missing_Entry(status);
    return;
  }
  // A plain assignment: it replaces a status left by an earlier error. The unknown number has been
  // turned away above, so the value stored here is one that Find_Error can find.
  RunState.ErrorStatus = status;
}

// Writes an internal error with one line of explanation to both the report and the message file,
// then raises the internal error status. The line is free text: it does not pass through Fill, so
// braces in it are printed as they are, and it is handed to Line in one piece, so it should not
// contain line ends.
void Raise_Internal_Error_Line(std::string_view line) {
  // Both outputs get the same block, report first. The list holds pointers because an
  // initializer_list cannot hold references.
  for (TextOut* f : {&Report(), &RunMsg()}) {
    f->Empty(2);
    f->Line("**** Internal Error ****");
    f->Empty();
    f->Line(line);
    f->Empty();
  }
  // The entry of this status is marked as written at the raise site, so this call adds no text to
  // the block above and records RUN00999. That entry has to stay in the table: without it the
  // raise would end in Missing_Entry, and the error would not be recorded from here.
  Raise_Error(kInternalErrorStatus);
}

// For a service that a run asks for and that this program does not provide. It is treated as an
// internal error and not as an input error, so the recorded code is RUN00999 whichever service was
// asked for; the name appears only in the message.
void Raise_Not_Built(std::string_view service) {
  // The name is made into a string first because a string_view cannot be joined to a literal with
  // +. The joined string is a temporary that lasts until the call has returned, long enough for
  // the view passed on. "Pushover analysis" gives "Pushover analysis is not available in this
  // build.", so the name should read as the singular subject of a sentence, without a full stop.
  Raise_Internal_Error_Line(std::string(service) + " is not available in this build.");
}

}  // namespace tavro
