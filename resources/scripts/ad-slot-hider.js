(function () {
  var selectors = [
    "ytd-ad-slot-renderer", "ytd-promoted-sparkles-web-renderer", "ytd-display-ad-renderer",
    "ytd-promoted-video-renderer", ".ytp-ad-module", ".ytp-ad-overlay-container", ".ytp-ad-overlay-slot",
    ".ad-showing .video-ads", ".ytp-ad-skip-button-container", ".ytp-ad-text", ".ytp-ad-preview-container",
    "#player-ads", "#masthead-ad", ".ytd-merch-shelf-renderer", ".ytd-action-companion-ad-renderer",
    "ytd-in-feed-ad-layout-renderer", "ytd-banner-promo-renderer", ".ytd-statement-banner-renderer",
    "tp-yt-paper-dialog.ytd-popup-container"
  ];
  var style = document.createElement("style");
  style.textContent = selectors.join(",") + "{display:none!important;height:0!important;overflow:hidden!important;}";
  (document.head || document.documentElement).appendChild(style);

  setInterval(function () {
    var skip = document.querySelector(
      ".ytp-ad-skip-button, .ytp-ad-skip-button-modern, .ytp-skip-ad-button, button.ytp-ad-skip-button-container");
    if (skip) skip.click();
    var video = document.querySelector("video");
    var showing = document.querySelector(".ad-showing");
    if (video && showing) {
      video.playbackRate = 16;
      var duration = video.duration;
      video.currentTime = (!duration || isNaN(duration)) ? 999 : duration;
      video.muted = true;
    }
    var overlay = document.querySelector(".ytp-ad-overlay-container");
    if (overlay) overlay.remove();
  }, 500);

  var adTags = ["ytd-ad-slot-renderer", "ytd-promoted-sparkles-web-renderer", "ytd-display-ad-renderer",
                "ytd-in-feed-ad-layout-renderer"];
  function observe() {
    new MutationObserver(function (mutations) {
      mutations.forEach(function (mutation) {
        mutation.addedNodes.forEach(function (node) {
          if (node.nodeType === 1 && adTags.indexOf(node.tagName.toLowerCase()) !== -1) node.remove();
        });
      });
    }).observe(document.body, { childList: true, subtree: true });
  }
  if (document.body) observe();
  else document.addEventListener("DOMContentLoaded", observe);
})();
