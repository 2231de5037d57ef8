(function () {
    if (window.__mfarm_mon__)
        return;
    window.__mfarm_mon__ = true;
    var phrases = ['captcha', 'are you a human', 'verify you are human', 'session expired', 'please login',
        'unauthorized', 'access denied', 'checking your browser'];
    var alarmBorder = '8px solid rgba(255,59,48,0.8)';
    // The page's own inline border, kept while the alarm border replaces it.
    var replacedBorder = null;

    function addKeyframes() {
        if (document.getElementById('__mfarm_flash__'))
            return;
        var style = document.createElement('style');
        style.id = '__mfarm_flash__';
        style.textContent = '@keyframes flash { from { opacity: 1; } to { opacity: 0.5; } }';
        (document.head || document.documentElement).appendChild(style);
    }
    function showBanner(body) {
        if (document.getElementById('__mfarm_alert__'))
            return;
        var banner = document.createElement('div');
        banner.id = '__mfarm_alert__';
        banner.style.cssText = 'position:fixed;top:0;left:0;width:100%;' +
            'background:rgba(255,59,48,0.9);color:#fff;text-align:center;' +
            'font-weight:900;font-size:16px;font-family:-apple-system;padding:10px;z-index:9999999;' +
            'box-shadow:0 4px 10px rgba(255,0,0,0.5);pointer-events:none;' +
            'animation:flash 1s infinite alternate;';
        banner.textContent = '\u26A0\uFE0F ACTION REQUIRED \u26A0\uFE0F';
        addKeyframes();
        body.appendChild(banner);
    }
    function check() {
        var body = document.body;
        if (!body)
            return;
        var text = (body.innerText || '').toLowerCase();
        var found = phrases.some(function (phrase) { return text.indexOf(phrase) !== -1; });
        if (found) {
            if (replacedBorder === null)
                replacedBorder = body.style.border;
            body.style.border = alarmBorder;
            showBanner(body);
            return;
        }
        if (replacedBorder !== null) {
            body.style.border = replacedBorder;
            replacedBorder = null;
        }
        var banner = document.getElementById('__mfarm_alert__');
        if (banner)
            banner.remove();
    }
    setInterval(check, 5000);
    setTimeout(check, 2000);
})();
