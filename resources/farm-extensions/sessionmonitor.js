(function () {
    if (window.__mfarm_mon__)
        return;
    window.__mfarm_mon__ = true;
    var phrases = ['captcha', 'are you a human', 'verify you are human', 'session expired', 'please login',
        'unauthorized', 'access denied', 'checking your browser'];
    var alarmBorder = '8px solid rgba(255,59,48,0.8)';
    // Every property the alarm's border shorthand sets: each side's width, style and colour, and
    // the border image it resets.
    var borderProperties = [];
    ['top', 'right', 'bottom', 'left'].forEach(function (side) {
        ['width', 'style', 'color'].forEach(function (part) {
            borderProperties.push('border-' + side + '-' + part);
        });
    });
    ['source', 'slice', 'width', 'outset', 'repeat'].forEach(function (part) {
        borderProperties.push('border-image-' + part);
    });
    // The page's own inline values of them, each with its priority, kept while the alarm border
    // replaces them: a page's border need not be one shorthand the same on all sides.
    var replacedBorder = null;

    function keepBorder(style) {
        return borderProperties.map(function (name) {
            return [name, style.getPropertyValue(name), style.getPropertyPriority(name)];
        });
    }
    function restoreBorder(style, kept) {
        kept.forEach(function (entry) {
            if (entry[1])
                style.setProperty(entry[0], entry[1], entry[2]);
            else
                style.removeProperty(entry[0]);
        });
    }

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
                replacedBorder = keepBorder(body.style);
            body.style.border = alarmBorder;
            showBanner(body);
            return;
        }
        if (replacedBorder !== null) {
            restoreBorder(body.style, replacedBorder);
            replacedBorder = null;
        }
        var banner = document.getElementById('__mfarm_alert__');
        if (banner)
            banner.remove();
    }
    setInterval(check, 5000);
    setTimeout(check, 2000);
})();
