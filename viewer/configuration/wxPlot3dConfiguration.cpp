/*
 * Stores the plot window sizes and offers them as rows of a property grid.
 */
#include "viewer/configuration/wxPlot3dConfiguration.h"

#include "base/settings/cDataBaseSerializer.h"
#include "gui/treegrid/wxTreeGridProperties.h"

// Fields are matched by position alone, so a change to one branch needs the same change in the
// other.
void wxPlot3dConfiguration::serializedeserialize(ox3::cDataBaseSerializer& serializer) {
  if (serializer.serializing) {
    serializer.ser(mMinimumWidth);
    serializer.ser(mMinimumHeight);
    serializer.ser(mKeepQuadraticProportions);
    serializer.ser(mReserved);
  } else {
    serializer.deser(mMinimumWidth);
    serializer.deser(mMinimumHeight);
    serializer.deser(mKeepQuadraticProportions);
    serializer.deser(mReserved);
  }
}

// mReserved is stored but gets no row. The closing finishedExpander pairs with
// addPropertyWithExpander; without it, later rows would still belong to this group.
void wxPlot3dConfiguration::append3dConfigToGrid(bool editable, wxTreeGridProperties* grid) {
  grid->addPropertyWithExpander("3 Dimensional Plots", "");
  grid->addRefProperty("Minimum Width", mMinimumWidth, editable);
  grid->addRefProperty("Minimum Height", mMinimumHeight, editable);
  grid->addRefProperty("Keep Quadratic Window Proportions", mKeepQuadraticProportions, editable);
  grid->finishedExpander();
}
