// AdCopy: the words and pictures of the house panels, read from content
// (content/ads.json): the house ads that take turns, the interstitial's
// line, the cross-promotion panel and the rate popup. The engine keeps none
// of the game's own copy; without the file the panels show blank.
#pragma once

#include <string>
#include <vector>

namespace dk {

// A house ad: one of the game's own lines, with its pictures (sprite names;
// the headline is drawn over the picture's plate).
struct HouseAd {
  std::string line;
  std::string headline;      // a catalogue key (content/lang/)
  std::string banner;        // the full-width strip
  std::string interstitial;  // the panel's picture
};

// A panel that is not an ad of a line: its picture and its two lines of words.
struct PanelCopy {
  std::string picture, headline, line;
};

struct AdCopy {
  std::vector<HouseAd> houseAds;  // never empty: Blank() holds one blank ad
  std::string interstitialLine;   // under every interstitial's headline
  PanelCopy crossPromotion, ratePopup;

  // The safe stand-in when content has no usable copy: one ad, no words, no pictures.
  static AdCopy Blank() { return AdCopy{{HouseAd{}}, {}, {}, {}}; }
};

}  // namespace dk
