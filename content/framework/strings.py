"""Every text of the interface, in the ten languages: one "Localized_" file each."""

from kit.recipe import recipe

LANGUAGES = ["en", "it", "fr", "de", "es", "pt", "ru", "zh", "ja", "ko"]

TEXTS = {
    "codicelingua": {code: code for code in LANGUAGES},  # The language that remote requests ask for.

    # The parental gate. Its lines are broken by hand, to stay clear of the close button.
    "kidscontrol_title": dict(
        en="Ask a grown-up!\nTap the right answer\nto continue.",
        it="Chiedi a un adulto!\nTocca la risposta giusta\nper continuare.",
        fr="Demande à un adulte !\nTouchez la bonne réponse\npour continuer.",
        de="Frag deine Eltern!\nZum Fortfahren auf die\nrichtige Lösung tippen.",
        es="¡Pide ayuda a un adulto!\nToca la respuesta correcta\npara continuar.",
        pt="Chame um adulto!\nToque na resposta certa\npara continuar.",
        ru="Позови взрослых!\nЧтобы продолжить,\nвыберите верный ответ.",
        zh="请家长帮忙！\n点击正确答案以继续。",
        ja="おとなのひとに きいてね！\n正しい答えをタップしてください。",
        ko="어른에게 부탁하세요!\n계속하려면 정답을 누르세요."),

    # The hub.
    "exit": dict(
        en="Really sure to quit?",
        it="Vuoi davvero uscire?",
        fr="Veux-tu vraiment quitter ?",
        de="Möchtest du wirklich aufhören?",
        es="¿Seguro que quieres salir?",
        pt="Quer mesmo sair?",
        ru="Точно выйти из игры?",
        zh="确定要退出吗？",
        ja="ほんとうに おわりにする？",
        ko="정말 종료할까요?"),
    "noconnessione": dict(
        en="No internet connection. Please try again later.",
        it="Nessuna connessione a Internet. Riprova più tardi.",
        fr="Pas de connexion Internet. Réessayez plus tard.",
        de="Keine Internetverbindung. Bitte später noch einmal versuchen.",
        es="No hay conexión a Internet. Inténtalo más tarde.",
        pt="Sem conexão com a internet. Tente de novo mais tarde.",
        ru="Нет подключения к интернету. Повторите попытку позже.",
        zh="没有网络连接，请稍后再试。",
        ja="インターネットに\n接続されていません。\nあとでお試しください。",
        ko="인터넷에 연결되어 있지 않습니다. 나중에 다시 시도해 주세요."),
    "ondemand_download_error": dict(
        en="The download failed. Please try again.",
        it="Il download non è riuscito. Riprova.",
        fr="Le téléchargement a échoué. Veuillez réessayer.",
        de="Der Download ist fehlgeschlagen. Bitte erneut versuchen.",
        es="No se pudo completar la descarga. Inténtalo de nuevo.",
        pt="O download falhou. Tente de novo.",
        ru="Не удалось загрузить. Попробуйте ещё раз.",
        zh="下载失败，请重试。",
        ja="ダウンロードに失敗しました。\nもう一度お試しください。",
        ko="다운로드에 실패했습니다. 다시 시도해 주세요."),
    "ondemand_lowspace_error": dict(
        en="There is not enough free space for this world.",
        it="Non c'è abbastanza spazio libero per questo mondo.",
        fr="Il n'y a pas assez d'espace libre pour ce monde.",
        de="Für diese Welt ist nicht genug Speicherplatz frei.",
        es="No hay espacio suficiente para este mundo.",
        pt="Não há espaço livre suficiente para este mundo.",
        ru="Для этого мира не хватает свободного места.",
        zh="存储空间不足，\n无法下载这个世界。",
        ja="空き容量が足りないため\nダウンロードできません。",
        ko="이 월드를 받을 저장 공간이 부족합니다."),

    # The painting pages.
    "deleteDraw_title": dict(
        en="Erase the picture and start again?",
        it="Vuoi cancellare il disegno e ricominciare?",
        fr="Effacer le dessin et recommencer ?",
        de="Bild löschen und neu anfangen?",
        es="¿Borrar el dibujo y empezar de nuevo?",
        pt="Apagar o desenho e começar de novo?",
        ru="Стереть рисунок и начать заново?",
        zh="要擦掉图画，重新开始吗？",
        ja="えを けして やりなおす？",
        ko="그림을 지우고 다시 시작할까요?"),
    "saveImage": dict(
        en="Saving the picture...",
        it="Sto salvando il disegno...",
        fr="Enregistrement du dessin...",
        de="Das Bild wird gespeichert...",
        es="Guardando el dibujo...",
        pt="Salvando o desenho...",
        ru="Сохраняем рисунок...",
        zh="正在保存图画……",
        ja="えを ほぞんしています…",
        ko="그림을 저장하는 중..."),
    "imageSaved": dict(
        en="Picture saved!",
        it="Disegno salvato!",
        fr="Dessin enregistré !",
        de="Bild gespeichert!",
        es="¡Dibujo guardado!",
        pt="Desenho salvo!",
        ru="Рисунок сохранён!",
        zh="图画已保存！",
        ja="えを ほぞんしました！",
        ko="그림을 저장했어요!"),
    "errorSaveImg_privacy": dict(
        en="To save pictures, the app needs access to your photos. Open the settings?",
        it="Per salvare i disegni serve l'accesso alle foto. Vuoi aprire le impostazioni?",
        fr="Pour enregistrer les dessins, l'appli doit accéder à vos photos. Ouvrir les réglages ?",
        de="Zum Speichern braucht die App Zugriff auf die Fotos. Einstellungen öffnen?",
        es="Para guardar los dibujos, la app necesita acceso a tus fotos. ¿Abrir los ajustes?",
        pt="Para salvar os desenhos, o app precisa de acesso às fotos. Abrir as configurações?",
        ru="Чтобы сохранять рисунки, нужен доступ к фото. Открыть настройки?",
        zh="保存图画需要访问相册。\n要打开设置吗？",
        ja="絵を保存するには写真への\nアクセスが必要です。\n設定を開きますか？",
        ko="그림을 저장하려면 사진 접근 권한이 필요합니다. 설정을 열까요?"),

    # Rating.
    "popup_voto_msg1": dict(
        en="Does your child enjoy Fennimo? A review helps us a lot!",
        it="Al tuo bambino piace Fennimo? Una recensione ci aiuta molto!",
        fr="Votre enfant aime Fennimo ? Un avis nous aide beaucoup !",
        de="Mag Ihr Kind Fennimo? Eine Bewertung hilft uns sehr!",
        es="¿A tu peque le gusta Fennimo? ¡Una reseña nos ayuda mucho!",
        pt="Seu filho gosta de Fennimo? Uma avaliação nos ajuda muito!",
        ru="Ребёнку нравится Fennimo? Ваш отзыв нам очень поможет!",
        zh="孩子喜欢 Fennimo 吗？您的评价对我们很有帮助！",
        ja="Fennimo はいかがですか？\nレビューをお待ちしています！",
        ko="아이가 Fennimo를 좋아하나요? 리뷰는 큰 힘이 됩니다!"),
    "popup_voto_msg2": dict(
        en="Having fun? Rate Fennimo and help us make new games!",
        it="Vi state divertendo? Vota Fennimo e aiutaci a creare nuovi giochi!",
        fr="Vous vous amusez ? Notez Fennimo et aidez-nous à créer de nouveaux jeux !",
        de="Macht es Spaß? Bewerten Sie Fennimo und helfen Sie uns bei neuen Spielen!",
        es="¿Te diviertes? ¡Valora Fennimo y ayúdanos a crear nuevos juegos!",
        pt="Está se divertindo? Avalie Fennimo e ajude-nos a criar novos jogos!",
        ru="Вам весело? Оцените Fennimo и помогите нам создавать новые игры!",
        zh="玩得开心吗？为 Fennimo 评分，支持我们制作新游戏！",
        ja="Fennimo を評価して、\n新しいゲームづくりを応援してください！",
        ko="재미있나요? Fennimo를 평가하고 새 게임 제작을 응원해 주세요!"),
    "vota_btn": dict(
        en="Rate", it="Vota", fr="Noter", de="Bewerten", es="Valorar", pt="Avaliar",
        ru="Оценить", zh="去评分", ja="評価する", ko="평가하기"),
    "titolo_iTunes": dict(
        en="Leave a review", it="Lascia una recensione", fr="Laisser un avis", de="Bewertung abgeben",
        es="Deja una reseña", pt="Deixe uma avaliação",
        ru="Оставьте отзыв", zh="发表评价", ja="レビューを書く", ko="리뷰 남기기"),
    "vota_iTunes": dict(
        en="If you like this game, please tell other parents by rating it in the store.",
        it="Se questo gioco ti piace, fallo sapere agli altri genitori con un voto nello store.",
        fr="Si ce jeu vous plaît, dites-le aux autres parents en le notant dans la boutique.",
        de="Wenn Ihnen das Spiel gefällt, sagen Sie es anderen Eltern mit einer Bewertung im Store.",
        es="Si te gusta este juego, cuéntaselo a otras familias valorándolo en la tienda.",
        pt="Se você gosta deste jogo, conte a outros pais com uma avaliação na loja.",
        ru="Если игра вам нравится, оцените её в магазине: так о ней узнают другие родители.",
        zh="如果您喜欢这款游戏，请在商店中评分，推荐给其他家长。",
        ja="このゲームが気に入ったら、ストアでの評価をお願いします。",
        ko="이 게임이 마음에 드시면 스토어에서 평가해 다른 부모님께도 알려 주세요."),

    # The information panel: settings.
    "titolo_setting": dict(
        en="Settings", it="Impostazioni", fr="Réglages", de="Einstellungen", es="Ajustes", pt="Configurações",
        ru="Настройки", zh="设置", ja="設定", ko="설정"),
    "config_musica": dict(
        en="Music", it="Musica", fr="Musique", de="Musik", es="Música", pt="Música",
        ru="Музыка", zh="音乐", ja="音楽", ko="음악"),
    "config_suoni": dict(
        en="Sounds", it="Suoni", fr="Sons", de="Geräusche", es="Sonidos", pt="Sons",
        ru="Звуки", zh="音效", ja="効果音", ko="효과음"),
    "reset_map": dict(
        en="Clear the progress on the map and start again.",
        it="Cancella i progressi sulla mappa e ricomincia.",
        fr="Effacer la progression sur la carte et recommencer.",
        de="Den Fortschritt auf der Karte löschen und neu beginnen.",
        es="Borra el progreso del mapa y empieza de nuevo.",
        pt="Apague o progresso no mapa e comece de novo.",
        ru="Сбросить прогресс на карте и начать заново.",
        zh="清除地图上的进度，重新开始。",
        ja="マップの記録を消して、最初からやり直します。",
        ko="지도의 진행 상황을 지우고 처음부터 시작합니다."),
    "btn_reset": dict(
        en="Reset", it="Azzera", fr="Effacer", de="Löschen", es="Reiniciar", pt="Reiniciar",
        ru="Сбросить", zh="重置", ja="リセット", ko="초기화"),
    "are_you_sure": dict(
        en="Are you sure?", it="Vuoi davvero procedere?", fr="Voulez-vous continuer ?", de="Sind Sie sicher?",
        es="¿Seguro?", pt="Tem certeza?",
        ru="Вы уверены?", zh="确定吗？", ja="よろしいですか？", ko="계속할까요?"),
    "titolo_language": dict(
        en="Language", it="Lingua", fr="Langue", de="Sprache", es="Idioma", pt="Idioma",
        ru="Язык", zh="语言", ja="言語", ko="언어"),
    "language": dict(
        en="Choose the language of the voices.",
        it="Scegli la lingua delle voci.",
        fr="Choisissez la langue des voix.",
        de="Wählen Sie die Sprache der Stimmen.",
        es="Elige el idioma de las voces.",
        pt="Escolha o idioma das vozes.",
        ru="Выберите язык озвучивания.",
        zh="请选择配音语言。",
        ja="音声の言語を選んでください。",
        ko="음성 언어를 선택하세요."),

    # The information panel: newsletter.
    "sconti_titolo": dict(
        en="News and offers", it="Novità e sconti", fr="Nouveautés et offres", de="Neues und Angebote",
        es="Novedades y ofertas", pt="Novidades e ofertas",
        ru="Новости и скидки", zh="新闻与优惠", ja="お知らせとセール", ko="소식과 할인"),
    "sconti_testo": dict(
        en="Subscribe to our newsletter to hear about new games and discounts.",
        it="Iscriviti alla newsletter per scoprire nuovi giochi e sconti.",
        fr="Abonnez-vous à notre lettre d'information pour découvrir nos nouveaux jeux et nos réductions.",
        de="Abonnieren Sie unseren Newsletter und erfahren Sie von neuen Spielen und Rabatten.",
        es="Suscríbete a nuestro boletín para conocer nuevos juegos y descuentos.",
        pt="Assine nossa newsletter para saber de novos jogos e descontos.",
        ru="Подпишитесь на рассылку, чтобы узнавать о новых играх и скидках.",
        zh="订阅我们的邮件，获取新游戏和优惠信息。",
        ja="ニュースレターに登録すると、新しいゲームやセールの情報が届きます。",
        ko="뉴스레터를 구독하고 새 게임과 할인 소식을 받아 보세요."),
    "sconti_iscriviti": dict(
        en="Subscribe", it="Iscriviti", fr="S'abonner", de="Abonnieren", es="Suscribirse", pt="Assinar",
        ru="Подписаться", zh="订阅", ja="登録する", ko="구독하기"),
    "email": dict(
        en="Your e-mail address", it="Il tuo indirizzo e-mail", fr="Votre adresse e-mail", de="Ihre E-Mail-Adresse",
        es="Tu correo electrónico", pt="Seu e-mail",
        ru="Ваш адрес эл. почты", zh="您的电子邮箱", ja="メールアドレス", ko="이메일 주소"),
    "newsletter_ok": dict(
        en="Thank you for subscribing!",
        it="Grazie per l'iscrizione!",
        fr="Merci de votre abonnement !",
        de="Danke für Ihre Anmeldung!",
        es="¡Gracias por suscribirte!",
        pt="Obrigado por assinar!",
        ru="Спасибо за подписку!",
        zh="感谢您的订阅！",
        ja="ご登録ありがとう\nございます！",
        ko="구독해 주셔서 감사합니다!"),
    "newsletter_ko": dict(
        en="That did not work. Check the address and try again.",
        it="Iscrizione non riuscita. Controlla l'indirizzo e riprova.",
        fr="L'inscription a échoué. Vérifiez l'adresse et réessayez.",
        de="Das hat nicht geklappt. Bitte die Adresse prüfen und erneut versuchen.",
        es="No se pudo suscribir. Revisa la dirección e inténtalo de nuevo.",
        pt="Não deu certo. Confira o endereço e tente de novo.",
        ru="Не удалось подписаться. Проверьте адрес и повторите попытку.",
        zh="订阅失败。\n请检查邮箱地址后重试。",
        ja="登録できませんでした。\nアドレスをご確認ください。",
        ko="구독하지 못했습니다. 주소를 확인하고 다시 시도해 주세요."),
}


@recipe
def strings(pack):
    for language in LANGUAGES:
        lines = []
        for key, translations in TEXTS.items():
            words = translations[language].replace("\n", "\\n")
            if any(marker in words for marker in ("//", "/*", "*/")):
                raise ValueError(f"the game would take '{key}' ({language}) for a comment")
            lines.append(f'"{key}" = "{words}";\n')
        pack[f"Localized_{language}"] = "".join(lines)
