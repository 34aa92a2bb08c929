/*
 * Passes the calls a side-bar page makes on its Interface to one wxZeruZarurereWidgetVirtual held
 * by reference. Each override hands its arguments, in the same order, to the operation of the same
 * name and returns what that gives back, so the page has the owner's result when the call ends.
 * The relay keeps no state besides the reference. An operation of Interface that is not overridden
 * here runs Interface's own version and does not reach the owner through this class.
 */
#ifndef OX_VIEWER_BARS_WXZERUZARURERESIDEBARPAGERELAY_H
#define OX_VIEWER_BARS_WXZERUZARURERESIDEBARPAGERELAY_H

#include <list>
#include <string>
#include <vector>

#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

namespace zeruZarurereBars {

// The call-back a side-bar page is built with (Interface: the browser's or
// the measurements' interface, each a wxZeruZarurereWidgetVirtual that
// names some of its operations again). Every operation goes to the top
// widget unchanged, so the top widget answers the page as if the page
// called it directly. The top widget outlives the relay.
template <typename Interface>
class wxSidebarPageRelay : public Interface {
 public:
  // Binds the reference and calls nothing on the owner. Interface is not named in the initialiser
  // list, so it needs a default constructor.
  explicit wxSidebarPageRelay(wxZeruZarurereWidgetVirtual& owner) : owner_(owner) {}
  // Deleting the copy also stops a relay from being built around another of the same type: such an
  // argument matches this constructor better than the one above.
  wxSidebarPageRelay(const wxSidebarPageRelay&) = delete;
  wxSidebarPageRelay& operator=(const wxSidebarPageRelay&) = delete;

  using wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction;
  // The using-declaration keeps the base's other overloads of this name visible, which this
  // override would otherwise hide. The action travels by non-const reference, so whatever the
  // owner writes into it can be read by the page afterwards.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    owner_.zeruZarurereVirtualCallBackAction(action);
  }
  // Must stay on the forward route: the call-back operation takes the same argument type, so a
  // mix-up would compile and reach the wrong handler.
  void zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) override {
    owner_.zeruZarurereVirtualForwardAction(action);
  }
  bool zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type code, const std::string& text) override {
    return owner_.zeruZarurereVirtualOnKeyDown(code, text);
  }
  bool zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type code, const std::string& text,
                                  bool flag) override {
    return owner_.zeruZarurereVirtualOnKeyUp(code, text, flag);
  }
  void zeruZarurereVirtualHighlightCurve(unsigned index, bool imaginary, bool clearFirst) override {
    owner_.zeruZarurereVirtualHighlightCurve(index, imaginary, clearFirst);
  }
  // Both overloads of this name are overridden, since one alone would hide the other for calls
  // made on the relay type. The argument count picks between them: (3, false, true) goes to the
  // index form above, four arguments come here.
  void zeruZarurereVirtualHighlightCurve(ox3::cCurvePlotDataSection* section, unsigned curve,
                                         const std::vector<unsigned>& indices, bool flag) override {
    owner_.zeruZarurereVirtualHighlightCurve(section, curve, indices, flag);
  }
  void zeruZarurereVirtualClearCurveHighlighting(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                 const std::vector<unsigned>& indices, bool flag) override {
    owner_.zeruZarurereVirtualClearCurveHighlighting(section, curve, indices, flag);
  }
  void zeruZarurereVirtualClearHighlighting() override { owner_.zeruZarurereVirtualClearHighlighting(); }
  void zeruZarurereVirtualClearHighlighting(unsigned index, bool imaginary) override {
    owner_.zeruZarurereVirtualClearHighlighting(index, imaginary);
  }
  void zeruZarurereVirtualHighlightAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned index, bool imaginary,
                                              bool clearFirst,
                                              const singlePlotWidgetAnnotations::wxAnnotation& marker) override {
    owner_.zeruZarurereVirtualHighlightAnnotation(plot, index, imaginary, clearFirst, marker);
  }
  void zeruZarurereVirtualClearAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned index, bool imaginary,
                                          bool clearFirst, const singlePlotWidgetAnnotations::wxAnnotation& marker,
                                          bool evenPermanent) override {
    owner_.zeruZarurereVirtualClearAnnotation(plot, index, imaginary, clearFirst, marker, evenPermanent);
  }
  // Takes the same parameters as the section form of zeruZarurereVirtualHighlightCurve; calling
  // that one instead would compile, but the owner could no longer tell that the request came from
  // the browser.
  void zeruZarurereVirtualHighlightCurveFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                    const std::vector<unsigned>& indices, bool flag) override {
    owner_.zeruZarurereVirtualHighlightCurveFromBrowser(section, curve, indices, flag);
  }
  void zeruZarurereVirtualClearCurveHighlightingFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                            const std::vector<unsigned>& indices, bool flag) override {
    owner_.zeruZarurereVirtualClearCurveHighlightingFromBrowser(section, curve, indices, flag);
  }
  void zeruZarurereVirtualCurveActivatedFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                    const std::vector<unsigned>& indices, bool flag) override {
    owner_.zeruZarurereVirtualCurveActivatedFromBrowser(section, curve, indices, flag);
  }
  wxCurveStyle zeruZarurereVirtualGetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                const std::vector<unsigned>& permutation,
                                                const std::vector<unsigned>& indices) override {
    return owner_.zeruZarurereVirtualGetCurveStyle(section, curve, permutation, indices);
  }
  // permutation and indices have the same type, so swapping them would compile unnoticed; the
  // order matches that of the getter.
  void zeruZarurereVirtualSetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                        const std::vector<unsigned>& permutation, const std::vector<unsigned>& indices,
                                        const wxCurveStyle& style) override {
    owner_.zeruZarurereVirtualSetCurveStyle(section, curve, permutation, indices, style);
  }
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override {
    return owner_.zeruZarurereVirtualStatusBarMessage(severity, text, detail);
  }
  // percent is not checked or limited here: 0, 100 or 250 reaches the owner as given.
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                      bool interruptButton) override {
    return owner_.zeruZarurereVirtualLogProgress(text, detail, percent, interruptButton);
  }
  void zeruZarurereVirtualSetBrowserActive(bool active) override { owner_.zeruZarurereVirtualSetBrowserActive(active); }
  void zeruZarurereVirtualReloadAllFiles() override { owner_.zeruZarurereVirtualReloadAllFiles(); }
  void zeruZarurereVirtualCloseMarkedSections() override { owner_.zeruZarurereVirtualCloseMarkedSections(); }
  // Calls are passed one for one, with no nesting count: busy true, true, false arrives as three
  // calls, and the owner decides what the last one means.
  void zeruZarurereVirtualSetApplicationBusy(bool busy, bool flag) override {
    owner_.zeruZarurereVirtualSetApplicationBusy(busy, flag);
  }
  void zeruZarurereVirtualDisableInteractiveMode(bool disable) override {
    owner_.zeruZarurereVirtualDisableInteractiveMode(disable);
  }
  std::string getCurveName(ox3::cCurvePlotDataSection* section, unsigned curve) override {
    return owner_.getCurveName(section, curve);
  }
  // Both lists are the caller's own, handed on by reference. The relay does not clear them, so
  // entries present before the call are still there when the owner starts.
  void computeSectionIdentifiers(const std::string& name, std::list<ox3::cCurvePlotDataSection*>& sections,
                                 std::list<unsigned>& indices) override {
    owner_.computeSectionIdentifiers(name, sections, indices);
  }

 private:
  wxZeruZarurereWidgetVirtual& owner_;
};

}  // namespace zeruZarurereBars

#endif  // OX_VIEWER_BARS_WXZERUZARURERESIDEBARPAGERELAY_H
