/*
 * Ties content field names to the members of the UI components, so a scene's content can fill
 * them. Each class registers its own table; the fields bind straight to public members, except an
 * image's fill amount, which is private and read by a custom function. An image's fillFromRight
 * and flipX have no field here, so content cannot set them through this table.
 */
#include "platform/ui/UI.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk {

DK_REGISTER_CLASS(UICanvas) {
  c.Field("sortingOrder", &UICanvas::sortingOrder);
}

DK_REGISTER_CLASS(UIImage) {
  c.Field("sprite", &UIImage::sprite)
      .Field("color", &UIImage::color)
      .Field("size", &UIImage::size)
      .Field("filled", &UIImage::filled)
      .Field("sortingOrder", &UIImage::sortingOrder)
      .Field("raycastTarget", &UIImage::raycastTarget);
  // The fill always goes through the clamping setter.
  c.Custom("fillAmount", [](UIImage& img, const ContentValue& v, LoadContext& ctx) {
    // Starts at 1, so if the read leaves it alone the image is full; a value of 1.5 is stored as
    // 1.
    float f = 1;
    ReadField(v, f, ctx);
    img.SetFillAmount(f);
  });
}

DK_REGISTER_CLASS(UIText) {
  c.Field("text", &UIText::text)
      .Field("key", &UIText::key)
      .Field("color", &UIText::color)
      .Field("fontSize", &UIText::fontSize)
      .Field("maxWidth", &UIText::maxWidth)
      .Field("sortingOrder", &UIText::sortingOrder)
      .Field("align", &UIText::align);
}

DK_REGISTER_CLASS(UIScrollView) {
  c.Field("vertical", &UIScrollView::vertical)
      .Field("normalizedPosition", &UIScrollView::normalizedPosition)
      .Field("viewSize", &UIScrollView::viewSize)
      .Field("contentSize", &UIScrollView::contentSize)
      .Field("content", &UIScrollView::content);
}

DK_REGISTER_CLASS(UIButton) {
  c.Field("interactable", &UIButton::interactable)
      .Field("onClick", &UIButton::onClick)
      .Field("size", &UIButton::size);
}

}  // namespace dk
