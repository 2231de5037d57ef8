(function () {
  function post(bridge, body) {
    try { window.webkit.messageHandlers[bridge].postMessage(body); } catch (e) {}
  }

  function grab() {
    var fields = document.querySelectorAll('input[type="password"]');
    var field = null;
    for (var i = 0; i < fields.length; i++) {
      if (fields[i].value && fields[i].offsetParent !== null) { field = fields[i]; break; }
    }
    if (!field) return;
    var container = field.closest("form");
    if (!container && field.parentElement && field.parentElement.parentElement)
      container = field.parentElement.parentElement.parentElement;
    var username = "";
    if (container) {
      var user = container.querySelector(
        'input[type="text"], input[type="email"], input[name="username"], input[name="login"], ' +
        'input[name="email"], input[name="user"], input[autocomplete="username"], input[autocomplete="email"]');
      if (user && user.value) username = user.value;
    }
    post("credentialsBridge", { username: username, password: field.value, domain: window.location.hostname });
  }

  var loginWords = ["log in", "login", "sign in", "signin", "submit", "continue", "next"];
  document.addEventListener("submit", function () { grab(); }, true);
  document.addEventListener("click", function (event) {
    var el = event.target;
    if (!el || el.nodeType !== 1) return;
    var clickable = el.tagName === "BUTTON" || el.getAttribute("type") === "submit" ||
      el.getAttribute("role") === "button" || el.tagName === "A" || el.classList.contains("btn");
    if (!clickable) return;
    var text = (el.textContent || "").toLowerCase().trim();
    if (loginWords.some(function (word) { return text.indexOf(word) !== -1; })) setTimeout(grab, 200);
  }, true);
  document.addEventListener("keydown", function (event) {
    var el = event.target;
    if (event.key === "Enter" && el && el.getAttribute && el.getAttribute("type") === "password")
      setTimeout(grab, 200);
  }, true);

  // Posts the page's colour from its meta tags or its header; whether it found one.
  function extractTheme() {
    var metas = ['meta[name="theme-color"]', 'meta[name="msapplication-TileColor"]'];
    for (var i = 0; i < metas.length; i++) {
      var meta = document.querySelector(metas[i]);
      if (meta && meta.content) { post("themeColorBridge", meta.content); return true; }
    }
    var places = ["header", "nav", '[role="banner"]', ".navbar", ".header", "#header"];
    var plain = ["rgba(0, 0, 0, 0)", "transparent", "rgb(255, 255, 255)", "rgb(0, 0, 0)"];
    for (var j = 0; j < places.length; j++) {
      var el = document.querySelector(places[j]);
      if (!el) continue;
      var colour = getComputedStyle(el).backgroundColor;
      if (colour && plain.indexOf(colour) === -1) { post("themeColorBridge", colour); return true; }
    }
    return false;
  }

  function extractFaviconColor() {
    var link = document.querySelector('link[rel*="icon"]');
    var address = link ? link.href : new URL("/favicon.ico", window.location.href).href;
    var image = new Image();
    image.crossOrigin = "anonymous";
    image.onload = function () {
      try {
        var canvas = document.createElement("canvas");
        canvas.width = 16;
        canvas.height = 16;
        var context = canvas.getContext("2d");
        context.drawImage(image, 0, 0, 16, 16);
        var pixels = context.getImageData(0, 0, 16, 16).data;
        var r = 0, g = 0, b = 0, count = 0;
        for (var p = 0; p < pixels.length; p += 4) {
          var pr = pixels[p], pg = pixels[p + 1], pb = pixels[p + 2], pa = pixels[p + 3];
          if (pa < 128) continue;
          var sum = pr + pg + pb;
          if (sum < 30 || sum > 720) continue;
          if (Math.abs(pr - pg) < 15 && Math.abs(pg - pb) < 15) continue;
          r += pr; g += pg; b += pb; count++;
        }
        if (count > 0)
          post("themeColorBridge",
               "rgb(" + Math.round(r / count) + "," + Math.round(g / count) + "," + Math.round(b / count) + ")");
      } catch (e) {}
    };
    image.src = address;
  }

  // The colour the tab shows once the timers below have run: the meta tags' or header's, else the
  // icon's. The tab forgets it whenever its address changes, also when the page stays (a load
  // that failed) or comes back from the back-forward cache, which runs no script again.
  function reportTheme() {
    if (!extractTheme()) extractFaviconColor();
  }
  window.__mivoReportTheme = reportTheme;
  window.addEventListener("pageshow", function (event) { if (event.persisted) reportTheme(); });

  setTimeout(extractTheme, 500);
  setTimeout(extractTheme, 2000);
  setTimeout(extractFaviconColor, 1500);
  new MutationObserver(function () {
    setTimeout(extractTheme, 300);
  }).observe(document.head || document.documentElement, { childList: true, subtree: true });
})();
