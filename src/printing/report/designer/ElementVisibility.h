#pragma once

namespace kivo {

// Whether an element prints. The element model gains its `visible` flag separately; until
// it has one, every element prints and the designer offers the switch disabled.
class ElementVisibility {
public:
    template <typename Element>
    static constexpr bool supported = requires(Element e) { e.visible; };

    template <typename Element>
    static bool visible(const Element &e)
    {
        if constexpr (supported<Element>)
            return e.visible;
        else
            return true;
    }

    template <typename Element>
    static void setVisible(Element &e, [[maybe_unused]] bool visible)
    {
        if constexpr (supported<Element>)
            e.visible = visible;
    }
};

} // namespace kivo
