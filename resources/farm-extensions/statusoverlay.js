(function () {
    // A document without a body (an image, an SVG file) has nowhere to show the overlay.
    if (!document.body || document.getElementById('__mfarm_hud__'))
        return;
    var t0 = performance.now();
    var hud = document.createElement('div');
    hud.id = '__mfarm_hud__';
    hud.style.cssText = 'position:fixed;top:8px;left:50%;transform:translateX(-50%);z-index:2147483647;' +
        'background:rgba(10,10,18,0.82);backdrop-filter:blur(10px);-webkit-backdrop-filter:blur(10px);' +
        'border:0.5px solid rgba(255,255,255,0.12);border-radius:20px;padding:4px 12px;' +
        'font-weight:600;font-size:10px;line-height:1.5;font-family:-apple-system,system-ui;' +
        'color:#fff;pointer-events:none;white-space:nowrap;display:flex;gap:10px;align-items:center;';
    document.body.appendChild(hud);

    // Page-controlled text (the host) goes in as text, never as markup.
    function span(text, color) {
        var element = document.createElement('span');
        element.style.color = color;
        element.textContent = text;
        return element;
    }
    function update() {
        var ms = Math.round(performance.now() - t0);
        var ck = document.cookie.split(';').filter(function (part) { return part.trim() !== ''; }).length;
        var host = location.hostname || '\u2014';
        hud.textContent = '';
        hud.appendChild(span('\u25CF', '#30D158'));
        hud.appendChild(span(host, 'rgba(255,255,255,0.55)'));
        hud.appendChild(span(ms + 'ms', '#FF9F0A'));
        hud.appendChild(span(ck + ' ck', 'rgba(255,255,255,0.35)'));
    }
    update();
    window.addEventListener('load', update);
    setInterval(update, 3000);
})();
