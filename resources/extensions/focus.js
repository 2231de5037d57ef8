(function () {
    var selectors = [
        '[class*="sidebar"]', '[class*="recommendation"]', '[id*="sidebar"]',
        '[class*="promo"]', '[class*="banner"]', '[class*="sticky"]', '[class*="popup"]',
        '[class*="cookie"]', '[class*="consent"]', '[class*="newsletter"]', '[class*="subscribe"]',
        '[id*="subscribe"]',
        '[class*="OUTBRAIN"]', '[class*="taboola"]', '[class*="ad-"]', '[class*="ads-"]',
        '[id*="google_ads"]', 'aside', '[role="complementary"]'
    ];
    function strip() {
        selectors.forEach(function (selector) {
            document.querySelectorAll(selector).forEach(function (element) {
                var rect = element.getBoundingClientRect();
                if (rect.height > 0 && rect.width > 0 && rect.height < 600)
                    element.style.display = 'none';
            });
        });
    }
    strip();
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', strip);
    setTimeout(strip, 2000);
})();
