#ifndef OX_VIEWER_PLOTS_WXREFUSEDDRAGANDDROPEFFECT_H
#define OX_VIEWER_PLOTS_WXREFUSEDDRAGANDDROPEFFECT_H

// The hook through which the end of a drag reaches the window that started
// it. A refused drop shows no effect: drawRefusedDnDEffect reports the drag
// complete at once, exactly once per call.
class wxRefusedDragAndDropEffect {
 public:
  wxRefusedDragAndDropEffect() = default;
  virtual ~wxRefusedDragAndDropEffect() = default;

  // The drag, and any effect of a refused drop, is over.
  virtual void refusedDragAndDropEffectVirtualSignalEffectIsComplete() = 0;

  // Draws nothing; calls the completion hook before it returns.
  void drawRefusedDnDEffect(int x, int y, const char** xpm);
  void drawEffect() {}
  void notifiedFromTimer() {}
};

namespace singlePlotWidgetImpl {

// Something a plot can hand a drop to instead of taking it itself.
class wxTrueDropTargetVirtual {
 public:
  virtual ~wxTrueDropTargetVirtual() = default;
  // Takes the drop the viewer's clipboard holds; true when it was taken.
  virtual bool trueDropTargetVirtualHandleDropToTarget() = 0;
};

}  // namespace singlePlotWidgetImpl

#endif  // OX_VIEWER_PLOTS_WXREFUSEDDRAGANDDROPEFFECT_H
