// Moment, shear, slope and combined stress of one node from the deflections.
#include <cmath>

#include "control/pile/pile.h"
#include "control/pile/solve_pile_fd.h"
#include "control/pile/twice.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// Distance of the extreme fibre from the bending axis. An H or AISC H shape
// bends about its own axis: half its depth about the strong axis, half its
// flange width about the weak axis (the half-depth its moment-curvature
// slices). An embedded pole takes half its own diameter; every other section,
// pipes included, half the pile width (half_width).
double Fibre_Distance(const PileSection_t& sec, double half_width, double depth2) {
  const bool pipe = sec.AISC_TypeCode == i_AISC_Pipe_Code;
  switch (sec.SectionType) {
    case i_SectType_HStrong:
      return sec.ShapeDepth / 2;
    case i_SectType_HWeak:
      return sec.ShapeWidth / 2;
    case i_SectType_AISCStrong:
      return pipe ? half_width : sec.ShapeDepth / 2;
    case i_SectType_AISCWeak:
      return pipe ? half_width : sec.ShapeWidth / 2;
    case i_SectType_Elastic:
    case i_SectType_ElasticPlastic:
      switch (sec.ElasticShape) {
        case 4:
          return sec.ShapeDepthTop / 2;
        case 5:
          return sec.WidthTop / 2;
        case 6:
          return depth2 / 2;
        case 7:
          return pipe ? half_width : sec.ShapeDepthTop / 2;
        case 8:
          return pipe ? half_width : sec.WidthTop / 2;
        default:
          return half_width;
      }
    default:
      return half_width;
  }
}

// The head's forces that its conditions do not give are those the answer
// forms: the moment where the slope or the rotational restraint is given,
// the shear where the deflection is.
void Take_Head_Forces(double moment, double shear) {
  PileAnalysisState_t& st = PileAnalysisState;
  switch (st.i_BC_Type) {
    case 2:
    case 3:
      st.BC_TopM = moment;
      break;
    case 4:
      st.BC_TopV = shear;
      break;
    case 5:
      st.BC_TopV = shear;
      st.BC_TopM = moment;
      break;
    default:
      break;
  }
}

// The moment of node 1 of an answer the refinement or the measure took, where
// the head's moment is given (types 1 and 4): the head's row holds
// E(0) kappa(1) = M h^2 exactly, so node 1 carries the given moment on its
// own stiffness, not the last digits of a curvature of the taken answer
// (`formed`). A kept answer keeps the moment its deflections form.
double Given_Head_Moment(double formed) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const double e0 = PileRows.E(0), e1 = NodeArrays.EI_at_Node(1);
  if (!PileRows.b_Answer_Taken || !(st.i_BC_Type == 1 || st.i_BC_Type == 4) || e0 == 0) {
    return formed;
  }
  return e1 == e0 ? st.BC_TopM : e1 * (st.BC_TopM / e0);
}

// The moment and shear of a node of a refined answer, formed from it in twice
// double precision (Answer_Deflection) in place of those of its doubles: the
// curvatures are second differences of the deflections, and the head shear
// the difference of the moments of nodes 2 and 0, where that of the node
// above the head may exceed the head's by many orders, balanced by the
// thrust. The head's forces go to its conditions as those of the doubles do.
// Kept out of line: the node forces of every pass call it only for a refined
// answer, and inlined it widens their frame.
[[gnu::noinline]] void Refine_Node_Forces(int node) {
  PileAnalysisState_t& st = PileAnalysisState;
  NodeArrays_t& na = NodeArrays;
  NodeResults_t& res = NodeResults;
  const int n1 = st.i_Number_of_Nodes;
  if (node == n1) return;
  const double h = st.IncrementLength, h2 = h * h;
  const double q = st.AxialLoad;
  auto Y = [](int k) { return Answer_Deflection(k); };
  auto kappa_twice = [&](int k) {
    const Twice mid = Y(k);
    return Add(Add(Y(k - 1), Y(k + 1)), Twice{-2 * mid.hi, -2 * mid.lo});  // -2 y(k) exactly
  };
  auto kappa = [&](int k) {
    const Twice t = kappa_twice(k);
    return t.hi + t.lo;
  };
  auto EI = [&](int k) -> double { return na.EI_at_Node(k); };
  const double moment =
      node == 1 ? Given_Head_Moment(EI(1) * kappa(1) / h2) : EI(node) * kappa(node) / h2;
  double shear = 0;
  if (node == 1 && st.i_BC_Type == 5) {
    shear =
        q * st.BC_TopS + (4 * EI(2) * kappa(2) / h2 - 3 * moment - EI(3) * kappa(3) / h2) / (2 * h);
  } else if (node == 1) {
    const bool own_node2 = HingeSet.b_Active && HingeSet.b_Own_Node2_Law;
    const double e2 = own_node2 ? EI(2) : EI(1), e0 = own_node2 ? HingeSet.EI_Ghost0 : EI(1);
    // The coefficients as the refined answer's rows carry them, their low
    // parts included.
    const PileRows_t& pr = PileRows;
    auto with_lo = [&pr](double e) -> Twice {
      for (const int k : {0, 2}) {
        if (e == pr.E(k)) return {e, pr.E_Lo(k)};
      }
      return {e, 0};
    };
    const Twice qh2 = pr.QH2 == q * h2 ? Twice{pr.QH2, pr.QH2_Lo} : Times(Times(Twice{h, 0}, h), q);
    const Twice bending =
        Add(Times(kappa_twice(2), with_lo(e2)), Negate(Times(kappa_twice(0), with_lo(e0))));
    const Twice sum = Add(bending, Times(Add(Y(2), Negate(Y(0))), qh2));
    shear = (sum.hi + sum.lo) / (2 * h2 * h);
  } else {
    shear = q * res.rd_Node_Slope +
            (EI(node + 1) * kappa(node + 1) / h2 - na.M_EI_at_Node(node - 1)) / (2 * h);
  }
  res.rd_Node_Moment = moment;
  res.rd_Node_Shear = shear;
  na.M_EI_at_Node(node) = moment;
  if (node == 1) Take_Head_Forces(moment, shear);
}

}  // namespace

void Compute_Node_Forces(int node) {
  PileAnalysisState_t& st = PileAnalysisState;
  NodeArrays_t& na = NodeArrays;
  NodeResults_t& res = NodeResults;
  const int n1 = st.i_Number_of_Nodes;
  const double h = st.IncrementLength, h2 = h * h;
  const double q = st.AxialLoad;
  auto y = [&](int k) -> double {
    if (k == 0) return st.Y_Ghost0;
    if (k == -1) return st.Y_GhostM1;
    return na.Y_at_Node(k);
  };
  auto EI = [&](int k) -> double { return na.EI_at_Node(k); };

  // Node 2 bends with the head's stiffness, unless node 1 or 2 is
  // elastic-plastic: then it keeps its own, and the head shear is the
  // difference of the moments of nodes 2 and 0 on their own laws.
  const bool own_node2 = HingeSet.b_Active && HingeSet.b_Own_Node2_Law;
  if (node <= 2 && !own_node2) na.EI_at_Node(2) = na.EI_at_Node(1);
  double moment = 0, shear = 0, slope = 0;
  if (node == 1) {
    moment = Given_Head_Moment(EI(1) * (y(2) - 2 * y(1) + y(0)) / h2);
    slope = (y(2) - y(0)) / (2 * h);
    double reported_slope = slope;
    if (st.i_BC_Type == 5) {
      // Deflection and slope given: the slope is the one the solver imposed, and
      // the shear follows from the one-sided difference of the moment.
      slope = st.BC_TopS;
      reported_slope = st.BC_TopS;
      shear = q * slope + (4 * EI(2) * (y(1) - 2 * y(2) + y(3)) / h2 - 3 * moment -
                           EI(3) * (y(2) - 2 * y(3) + y(4)) / h2) /
                              (2 * h);
    } else {
      if (own_node2) {
        shear =
            (EI(2) * (y(3) - 2 * y(2) + y(1)) - HingeSet.EI_Ghost0 * (y(1) - 2 * y(0) + y(-1))) /
                (2 * h2 * h) +
            q * slope;
      } else {
        shear = EI(1) * (y(3) - 2 * y(2) + 2 * y(0) - y(-1)) / (2 * h2 * h) + q * slope;
      }
    }
    res.rd_Node_Moment = moment;
    res.rd_Node_Shear = shear;
    res.rd_Head_Slope = slope;
    na.M_EI_at_Node(1) = moment;
    Take_Head_Forces(moment, shear);
    res.rd_Node_Slope = reported_slope;
    na.Slope_at_Node(1) = reported_slope;
  } else if (node == n1) {
    shear = st.TipShear;
    slope = (y(n1) - y(n1 - 1)) / h;
    res.rd_Node_Moment = 0;
    na.M_EI_at_Node(n1) = 0;
    res.rd_Node_Shear = shear;
    res.rd_Node_Slope = slope;
    na.Slope_at_Node(n1) = slope;
  } else {
    moment = EI(node) * (y(node - 1) - 2 * y(node) + y(node + 1)) / h2;
    slope = (y(node + 1) - y(node - 1)) / (2 * h);
    res.rd_Node_Moment = moment;
    na.M_EI_at_Node(node) = moment;
    res.rd_Node_Slope = slope;
    na.Slope_at_Node(node) = slope;
    shear = q * slope + (EI(node + 1) * (y(node + 2) - 2 * y(node + 1) + y(node)) / h2 -
                         na.M_EI_at_Node(node - 1)) /
                            (2 * h);
    res.rd_Node_Shear = shear;
  }

  if (PileRows.b_Answer_Refined) Refine_Node_Forces(node);

  // Combined stress of axial load and bending at the extreme fibre.
  Pile_Properties_at_Depth_X(na.X_at_Node(node));
  double stress = 0;
  if (st.PileI_at_X != 0 && st.PileA_at_X != 0) {
    double c = st.PileWidth_at_X / 2;
    const int s = SectionNodeMap.i_Section_of_Node(node);
    if (s >= 1 && s <= kMaxSections) c = Fibre_Distance(PileSection(s), c, st.PileDepth2_at_X);
    stress = std::fabs(q) / st.PileA_at_X + std::fabs(res.rd_Node_Moment) * c / st.PileI_at_X;
  }
  res.rd_Node_Combined_Stress = stress;
  if (std::fabs(stress) > std::fabs(res.rd_Max_Combined_Stress))
    res.rd_Max_Combined_Stress = stress;
}

void Largest_Node_Forces(double& moment, double& shear) {
  moment = shear = 0;
  const int nodes = PileAnalysisState.i_Number_of_Nodes;
  for (int i = 1; i <= nodes; ++i) {
    Compute_Node_Forces(i);
    if (std::fabs(NodeResults.rd_Node_Moment) > std::fabs(moment))
      moment = NodeResults.rd_Node_Moment;
    if (std::fabs(NodeResults.rd_Node_Shear) > std::fabs(shear)) shear = NodeResults.rd_Node_Shear;
  }
}

}  // namespace tavro
