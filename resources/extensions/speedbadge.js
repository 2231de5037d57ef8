(function () {
    function show() {
        var seconds = (performance.now() / 1000).toFixed(2);
        var requests = performance.getEntriesByType('resource').length;
        var badge = document.getElementById('__mivo_speed_badge__');
        if (!badge) {
            badge = document.createElement('div');
            badge.id = '__mivo_speed_badge__';
            badge.style.cssText = 'position:fixed;bottom:14px;right:14px;z-index:2147483647;' +
                'background:rgba(10,10,15,0.8);backdrop-filter:blur(12px);-webkit-backdrop-filter:blur(12px);' +
                'border-radius:10px;border:0.5px solid rgba(255,255,255,0.12);padding:7px 12px;' +
                'font-family:system-ui,-apple-system,sans-serif;font-weight:600;font-size:11px;line-height:1.4;' +
                'color:#fff;display:flex;flex-direction:column;gap:2px;pointer-events:none;';
            document.body.appendChild(badge);
        }
        badge.textContent = '';
        var time = document.createElement('span');
        time.style.cssText = 'color:#FF9500;font-size:13px;font-weight:800;';
        time.textContent = seconds + 's';
        var count = document.createElement('span');
        count.style.cssText = 'color:rgba(255,255,255,0.38);font-size:9px;';
        count.textContent = requests + ' requests';
        badge.appendChild(time);
        badge.appendChild(count);
    }
    window.addEventListener('load', function () { setTimeout(show, 100); });
    setTimeout(show, 3000);
})();
