#ifndef OX_GUI_WIDGETS_COXPLACEHOLDER_H
#define OX_GUI_WIDGETS_COXPLACEHOLDER_H

// An invisible light-weight child that only occupies a cell of its host's
// grid sizer: the expanders and separators of the button bars. Whoever
// creates it names it and sets its minimum size; the host's light-weight
// list owns it.
template <typename Widget, typename Alien, typename DrawContext>
class cOxPlaceholder : public Alien {
 public:
  explicit cOxPlaceholder(Widget* host) : Alien(host) {}
  ~cOxPlaceholder() override = default;

  void on_displayAlien(DrawContext&, int, int) override {}
};

#endif  // OX_GUI_WIDGETS_COXPLACEHOLDER_H
