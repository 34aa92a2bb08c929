#include "editor/host/cOxScintillaMessages.h"

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of keyboard commands and key bindings.

using oxScintilla::sciInt;

template <class Host>
long long cOxScintillaMessages<Host>::CmdKeyAssign(int key, int modifiers, int command) {
  return this->msg(SCI_ASSIGNCMDKEY, sciInt(key | (modifiers << 16)), sciInt(command));
}

template <class Host>
long long cOxScintillaMessages<Host>::CmdKeyClear(int key, int modifiers) {
  return this->msg(SCI_CLEARCMDKEY, sciInt(key | (modifiers << 16)), 0);
}

template <class Host>
void cOxScintillaMessages<Host>::CmdKeyClearAll() {
  this->msg(SCI_CLEARALLCMDKEYS, 0, 0);
  SetDefaultNullCmdKeys();
}

template <class Host>
long long cOxScintillaMessages<Host>::CmdKeyExecute(int command) {
  return this->msg(static_cast<unsigned long long>(command), 0, 0);
}

template <class Host>
void cOxScintillaMessages<Host>::SetDefaultNullCmdKey(char key) {
  this->msg(SCI_ASSIGNCMDKEY, sciInt(key + (SCMOD_CTRL << 16)), SCI_NULL);
}

template <class Host>
long long cOxScintillaMessages<Host>::BackTab() {
  return this->msg(SCI_BACKTAB, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Cancel() {
  return this->msg(SCI_CANCEL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharLeft() {
  return this->msg(SCI_CHARLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharLeftExtend() {
  return this->msg(SCI_CHARLEFTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharLeftRectExtend() {
  return this->msg(SCI_CHARLEFTRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharRight() {
  return this->msg(SCI_CHARRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharRightExtend() {
  return this->msg(SCI_CHARRIGHTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharRightRectExtend() {
  return this->msg(SCI_CHARRIGHTRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DeleteBack() {
  return this->msg(SCI_DELETEBACK, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DeleteBackNotLine() {
  return this->msg(SCI_DELETEBACKNOTLINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelLineLeft() {
  return this->msg(SCI_DELLINELEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelLineRight() {
  return this->msg(SCI_DELLINERIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelWordLeft() {
  return this->msg(SCI_DELWORDLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelWordRight() {
  return this->msg(SCI_DELWORDRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelWordRightEnd() {
  return this->msg(SCI_DELWORDRIGHTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentEnd() {
  return this->msg(SCI_DOCUMENTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentEndExtend() {
  return this->msg(SCI_DOCUMENTENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentStart() {
  return this->msg(SCI_DOCUMENTSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentStartExtend() {
  return this->msg(SCI_DOCUMENTSTARTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::EditToggleOvertype() {
  return this->msg(SCI_EDITTOGGLEOVERTYPE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::FormFeed() {
  return this->msg(SCI_FORMFEED, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Home() {
  return this->msg(SCI_HOME, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeDisplay() {
  return this->msg(SCI_HOMEDISPLAY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeDisplayExtend() {
  return this->msg(SCI_HOMEDISPLAYEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeExtend() {
  return this->msg(SCI_HOMEEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeRectExtend() {
  return this->msg(SCI_HOMERECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeWrap() {
  return this->msg(SCI_HOMEWRAP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeWrapExtend() {
  return this->msg(SCI_HOMEWRAPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineCopy() {
  return this->msg(SCI_LINECOPY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineCut() {
  return this->msg(SCI_LINECUT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDelete() {
  return this->msg(SCI_LINEDELETE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDown() {
  return this->msg(SCI_LINEDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDownExtend() {
  return this->msg(SCI_LINEDOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDownRectExtend() {
  return this->msg(SCI_LINEDOWNRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDuplicate() {
  return this->msg(SCI_LINEDUPLICATE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEnd() {
  return this->msg(SCI_LINEEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndDisplay() {
  return this->msg(SCI_LINEENDDISPLAY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndDisplayExtend() {
  return this->msg(SCI_LINEENDDISPLAYEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndExtend() {
  return this->msg(SCI_LINEENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndRectExtend() {
  return this->msg(SCI_LINEENDRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndWrap() {
  return this->msg(SCI_LINEENDWRAP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndWrapExtend() {
  return this->msg(SCI_LINEENDWRAPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineScrollDown() {
  return this->msg(SCI_LINESCROLLDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineScrollUp() {
  return this->msg(SCI_LINESCROLLUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineTranspose() {
  return this->msg(SCI_LINETRANSPOSE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineUp() {
  return this->msg(SCI_LINEUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineUpExtend() {
  return this->msg(SCI_LINEUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineUpRectExtend() {
  return this->msg(SCI_LINEUPRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LowerCase() {
  return this->msg(SCI_LOWERCASE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MoveSelectedLinesDown() {
  return this->msg(SCI_MOVESELECTEDLINESDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MoveSelectedLinesUp() {
  return this->msg(SCI_MOVESELECTEDLINESUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::NewLine() {
  return this->msg(SCI_NEWLINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageDown() {
  return this->msg(SCI_PAGEDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageDownExtend() {
  return this->msg(SCI_PAGEDOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageDownRectExtend() {
  return this->msg(SCI_PAGEDOWNRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageUp() {
  return this->msg(SCI_PAGEUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageUpExtend() {
  return this->msg(SCI_PAGEUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageUpRectExtend() {
  return this->msg(SCI_PAGEUPRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaDown() {
  return this->msg(SCI_PARADOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaDownExtend() {
  return this->msg(SCI_PARADOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaUp() {
  return this->msg(SCI_PARAUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaUpExtend() {
  return this->msg(SCI_PARAUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ScrollToEnd() {
  return this->msg(SCI_SCROLLTOEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ScrollToStart() {
  return this->msg(SCI_SCROLLTOSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SelectionDuplicate() {
  return this->msg(SCI_SELECTIONDUPLICATE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageDown() {
  return this->msg(SCI_STUTTEREDPAGEDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageDownExtend() {
  return this->msg(SCI_STUTTEREDPAGEDOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageUp() {
  return this->msg(SCI_STUTTEREDPAGEUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageUpExtend() {
  return this->msg(SCI_STUTTEREDPAGEUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Tab() {
  return this->msg(SCI_TAB, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::UpperCase() {
  return this->msg(SCI_UPPERCASE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHome() {
  return this->msg(SCI_VCHOME, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeDisplay() {
  return this->msg(SCI_VCHOMEDISPLAY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeDisplayExtend() {
  return this->msg(SCI_VCHOMEDISPLAYEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeExtend() {
  return this->msg(SCI_VCHOMEEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeRectExtend() {
  return this->msg(SCI_VCHOMERECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeWrap() {
  return this->msg(SCI_VCHOMEWRAP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeWrapExtend() {
  return this->msg(SCI_VCHOMEWRAPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VerticalCentreCaret() {
  return this->msg(SCI_VERTICALCENTRECARET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeft() {
  return this->msg(SCI_WORDLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeftEnd() {
  return this->msg(SCI_WORDLEFTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeftEndExtend() {
  return this->msg(SCI_WORDLEFTENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeftExtend() {
  return this->msg(SCI_WORDLEFTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartLeft() {
  return this->msg(SCI_WORDPARTLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartLeftExtend() {
  return this->msg(SCI_WORDPARTLEFTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartRight() {
  return this->msg(SCI_WORDPARTRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartRightExtend() {
  return this->msg(SCI_WORDPARTRIGHTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRight() {
  return this->msg(SCI_WORDRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRightEnd() {
  return this->msg(SCI_WORDRIGHTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRightEndExtend() {
  return this->msg(SCI_WORDRIGHTENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRightExtend() {
  return this->msg(SCI_WORDRIGHTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ZoomIn() {
  return this->msg(SCI_ZOOMIN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ZoomOut() {
  return this->msg(SCI_ZOOMOUT, 0, 0);
}

template long long cOxScintillaMessages<gtkOxScintilla>::CmdKeyAssign(int, int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::CmdKeyClear(int, int);
template void cOxScintillaMessages<gtkOxScintilla>::CmdKeyClearAll();
template long long cOxScintillaMessages<gtkOxScintilla>::CmdKeyExecute(int);
template void cOxScintillaMessages<gtkOxScintilla>::SetDefaultNullCmdKey(char);
template long long cOxScintillaMessages<gtkOxScintilla>::BackTab();
template long long cOxScintillaMessages<gtkOxScintilla>::Cancel();
template long long cOxScintillaMessages<gtkOxScintilla>::CharLeft();
template long long cOxScintillaMessages<gtkOxScintilla>::CharLeftExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::CharLeftRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::CharRight();
template long long cOxScintillaMessages<gtkOxScintilla>::CharRightExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::CharRightRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::DeleteBack();
template long long cOxScintillaMessages<gtkOxScintilla>::DeleteBackNotLine();
template long long cOxScintillaMessages<gtkOxScintilla>::DelLineLeft();
template long long cOxScintillaMessages<gtkOxScintilla>::DelLineRight();
template long long cOxScintillaMessages<gtkOxScintilla>::DelWordLeft();
template long long cOxScintillaMessages<gtkOxScintilla>::DelWordRight();
template long long cOxScintillaMessages<gtkOxScintilla>::DelWordRightEnd();
template long long cOxScintillaMessages<gtkOxScintilla>::DocumentEnd();
template long long cOxScintillaMessages<gtkOxScintilla>::DocumentEndExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::DocumentStart();
template long long cOxScintillaMessages<gtkOxScintilla>::DocumentStartExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::EditToggleOvertype();
template long long cOxScintillaMessages<gtkOxScintilla>::FormFeed();
template long long cOxScintillaMessages<gtkOxScintilla>::Home();
template long long cOxScintillaMessages<gtkOxScintilla>::HomeDisplay();
template long long cOxScintillaMessages<gtkOxScintilla>::HomeDisplayExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::HomeExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::HomeRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::HomeWrap();
template long long cOxScintillaMessages<gtkOxScintilla>::HomeWrapExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineCopy();
template long long cOxScintillaMessages<gtkOxScintilla>::LineCut();
template long long cOxScintillaMessages<gtkOxScintilla>::LineDelete();
template long long cOxScintillaMessages<gtkOxScintilla>::LineDown();
template long long cOxScintillaMessages<gtkOxScintilla>::LineDownExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineDownRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineDuplicate();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEnd();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEndDisplay();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEndDisplayExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEndExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEndRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEndWrap();
template long long cOxScintillaMessages<gtkOxScintilla>::LineEndWrapExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineScrollDown();
template long long cOxScintillaMessages<gtkOxScintilla>::LineScrollUp();
template long long cOxScintillaMessages<gtkOxScintilla>::LineTranspose();
template long long cOxScintillaMessages<gtkOxScintilla>::LineUp();
template long long cOxScintillaMessages<gtkOxScintilla>::LineUpExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LineUpRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::LowerCase();
template long long cOxScintillaMessages<gtkOxScintilla>::MoveSelectedLinesDown();
template long long cOxScintillaMessages<gtkOxScintilla>::MoveSelectedLinesUp();
template long long cOxScintillaMessages<gtkOxScintilla>::NewLine();
template long long cOxScintillaMessages<gtkOxScintilla>::PageDown();
template long long cOxScintillaMessages<gtkOxScintilla>::PageDownExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::PageDownRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::PageUp();
template long long cOxScintillaMessages<gtkOxScintilla>::PageUpExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::PageUpRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::ParaDown();
template long long cOxScintillaMessages<gtkOxScintilla>::ParaDownExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::ParaUp();
template long long cOxScintillaMessages<gtkOxScintilla>::ParaUpExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::ScrollToEnd();
template long long cOxScintillaMessages<gtkOxScintilla>::ScrollToStart();
template long long cOxScintillaMessages<gtkOxScintilla>::SelectionDuplicate();
template long long cOxScintillaMessages<gtkOxScintilla>::StutteredPageDown();
template long long cOxScintillaMessages<gtkOxScintilla>::StutteredPageDownExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::StutteredPageUp();
template long long cOxScintillaMessages<gtkOxScintilla>::StutteredPageUpExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::Tab();
template long long cOxScintillaMessages<gtkOxScintilla>::UpperCase();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHome();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHomeDisplay();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHomeDisplayExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHomeExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHomeRectExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHomeWrap();
template long long cOxScintillaMessages<gtkOxScintilla>::VCHomeWrapExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::VerticalCentreCaret();
template long long cOxScintillaMessages<gtkOxScintilla>::WordLeft();
template long long cOxScintillaMessages<gtkOxScintilla>::WordLeftEnd();
template long long cOxScintillaMessages<gtkOxScintilla>::WordLeftEndExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::WordLeftExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::WordPartLeft();
template long long cOxScintillaMessages<gtkOxScintilla>::WordPartLeftExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::WordPartRight();
template long long cOxScintillaMessages<gtkOxScintilla>::WordPartRightExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::WordRight();
template long long cOxScintillaMessages<gtkOxScintilla>::WordRightEnd();
template long long cOxScintillaMessages<gtkOxScintilla>::WordRightEndExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::WordRightExtend();
template long long cOxScintillaMessages<gtkOxScintilla>::ZoomIn();
template long long cOxScintillaMessages<gtkOxScintilla>::ZoomOut();
